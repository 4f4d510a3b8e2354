/*
 * Enemy 3510 chooses each turn among four table actions by OpenTurn's roll, on top of fixed stat
 * and trait rows.
 */
#include "enemies/3500/EndlessEnemies3500.h"

namespace {

constexpr EndlessEnemyRow kRow = {
    // HP, attack, defence, magic, mind, agility (percent), evasion, accuracy, EXP, money (percent)
    300, 10, 80, 80, 160, 100, 0, 200, 172, 272,
};

constexpr FieldEnemyTraits kTraits = {
    .shadowScale = 60,
    .races = RaceBits(2, 11),
    .elements = {100, 100, 100, 50, 100, 200, 200, 50, 100},
    .ailments = {0, 0, 0, 200, 200, 0, 200},
    .debuffs = {0, 0, 0, 0, 0, 0, 0},
};

// The steps are 20, 30, 25 and 25 points, and the last two rows carry 1 in the third column where
// the first two carry 0.
constexpr ChanceAction kActions[] = {
    {20, 20085, 0},
    {50, 20107, 0},
    {75, 20022, 1},
    {100, 20020, 1},
};

}  // namespace

CEnemy_03510::CEnemy_03510(CBattleManager* battle, int slot, int tier)
    : CEndlessEnemy(battle, slot, tier, 3510, kRow, kTraits)
{
}

void CEnemy_03510::ChooseAction()
{
    const int r = OpenTurn().r;
    UseByChance(r, kActions);
}

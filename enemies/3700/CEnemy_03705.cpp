/*
 * Enemy 3705 draws one roll per turn and spends it on one of three actions, alongside its fixed
 * stat and trait rows.
 */
#include "enemies/3700/EndlessEnemies3700.h"

namespace {

constexpr EndlessEnemyRow kRow = {
    // HP, attack, defence, magic, mind, agility (percent), evasion, accuracy, EXP, money (percent)
    1129, 200, 166, 166, 20, 68, 1, 92, 600, 499,
};

constexpr FieldEnemyTraits kTraits = {
    .shadowScale = 100,
    .races = RaceBits(2),
    .elements = {80, 120, 50, 100, 150, 50, 500, 250, 100},
    .ailments = {0, 100, 0, 100, 200, 0, 154},
    .debuffs = {0, 0, 0, 0, 50, 0, 0},
};

// The steps are 20, 40 and 40, so action 20131 in the first row is half as likely as each of the
// others.
constexpr ChanceAction kActions[] = {
    {20, 20131, 0},
    {60, 10000, 0},
    {100, 20116, 0},
};

}  // namespace

CEnemy_03705::CEnemy_03705(CBattleManager* battle, int slot, int tier)
    : CEndlessEnemy(battle, slot, tier, 3705, kRow, kTraits)
{
}

void CEnemy_03705::ChooseAction()
{
    const int r = OpenTurn().r;
    UseByChance(r, kActions);
}

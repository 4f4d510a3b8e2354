/*
 * Enemy 3701 chooses each turn between two actions by OpenTurn's roll, weighting the first about
 * two to one.
 */
#include "enemies/3700/EndlessEnemies3700.h"

namespace {

constexpr EndlessEnemyRow kRow = {
    // HP, attack, defence, magic, mind, agility (percent), evasion, accuracy, EXP, money (percent)
    333, 206, 366, 206, 186, 81, 0, 200, 377, 777,
};

constexpr FieldEnemyTraits kTraits = {
    .shadowScale = 88,
    .races = RaceBits(8, 9),
    .elements = {50, 100, 200, 200, 200, 66, 100, 66, 100},
    .ailments = {100, 100, 0, 50, 0, 0, 128},
    .debuffs = {0, 0, 0, 0, 0, 0, 0},
};

// Shares are 66 and 34 points, and the rows carry 3 and 1 in the third column.
constexpr ChanceAction kActions[] = {
    {66, 20046, 3},
    {100, 20102, 1},
};

}  // namespace

CEnemy_03701::CEnemy_03701(CBattleManager* battle, int slot, int tier)
    : CEndlessEnemy(battle, slot, tier, 3701, kRow, kTraits)
{
}

void CEnemy_03701::ChooseAction()
{
    const int r = OpenTurn().r;
    UseByChance(r, kActions);
}

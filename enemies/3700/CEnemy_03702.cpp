/*
 * Enemy 3702 rolls a four-way table on turn 1, and from turn 2 on it first tries an extra draw
 * that can swap in a UseOnSelf action.
 */
#include "enemies/3700/EndlessEnemies3700.h"

namespace {

constexpr EndlessEnemyRow kRow = {
    // HP, attack, defence, magic, mind, agility (percent), evasion, accuracy, EXP, money (percent)
    666, 117, 37, 117, 37, 137, 0, 110, 544, 488,
};

constexpr FieldEnemyTraits kTraits = {
    .shadowScale = 100,
    .races = RaceBits(2, 11),
    .elements = {50, 100, 100, 100, 100, 50, 500, 200, 100},
    .ailments = {100, 100, 100, 0, 100, 0, 200},
    .debuffs = {66, 66, 66, 66, 66, 66, 66},
};

constexpr ChanceAction kActions[] = {
    {25, 20063, 0},
    {50, 20064, 0},
    {75, 20065, 0},
    {100, 20066, 0},
};

}  // namespace

CEnemy_03702::CEnemy_03702(CBattleManager* battle, int slot, int tier)
    : CEndlessEnemy(battle, slot, tier, 3702, kRow, kTraits)
{
}

void CEnemy_03702::ChooseAction()
{
    const auto [turn, r] = OpenTurn();
    // The && skips DrawChance on turn 1. On later turns, a draw of 49 or less uses 20116 through
    // UseOnSelf with 20, and anything higher falls through to the table.
    if (turn > 1 && DrawChance() <= 49) {
        UseOnSelf(20116, 20);
    } else {
        UseByChance(r, kActions);
    }
}

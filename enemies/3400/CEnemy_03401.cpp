/*
 * Builds enemy 3401 from constant stats and traits. Each turn it rolls the value from OpenTurn
 * against a two-row table.
 */
#include "enemies/3400/EndlessEnemies3400.h"

namespace {

constexpr EndlessEnemyRow kRow = {
    // HP, attack, defence, magic, mind, agility (percent), evasion, accuracy, EXP, money (percent)
    112, 105, 44, 55, 77, 86, 12, 100, 164, 80,
};

// elements holds nine values, and ailments and debuffs hold seven each. Here two element entries
// reach 500 and every debuff entry is 100.
constexpr FieldEnemyTraits kTraits = {
    .shadowScale = 40,
    .races = RaceBits(3),
    .elements = {60, 100, 60, 500, 160, 60, 500, 100, 100},
    .ailments = {30, 30, 30, 30, 30, 30, 30},
    .debuffs = {100, 100, 100, 100, 100, 100, 100},
};

// About a third of rolls go to 10000, and the other two thirds go to the kOnSelf row 20109.
constexpr ChanceAction kActions[] = {
    {33, 10000, 0},
    {100, 20109, kOnSelf},
};

}  // namespace

CEnemy_03401::CEnemy_03401(CBattleManager* battle, int slot, int tier)
    : CEndlessEnemy(battle, slot, tier, 3401, kRow, kTraits)
{
}

void CEnemy_03401::ChooseAction()
{
    const int r = OpenTurn().r;
    UseByChance(r, kActions);
}

/*
 * Boss 9413 has one stat row and picks each turn from six cumulative kTable rows with its draw r;
 * the turn count advances but is not read.
 */
#include "enemies/9400/Bosses9400.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 200, 1276788, 24400, 100000, 24400, 63220, 500, 1, 100, 0, 0},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img3/Enemy/22_",
    .shadowScale = 0,
    .races = RaceBits(8, 10, 11),
    .elements = {100, 100, 100, 100, 100, 100, 100, 100, 100},
    .ailments = {100, 100, 100, 1000, 100, 100, 1000},
    .debuffs = {100, 0, 100, 0, 100, 100, 100},
    .drops = {},
};

// The last two rows pass mode 10, and 20180 also passes level 40. So r from 60 to 79 uses 20180,
// and r of 80 or more uses 20182.
constexpr ChanceAction kTable[] = {
    {15, 20085, 0},
    {30, 20063, 0, 20},
    {45, 20065, 0, 20},
    {60, 20067, 0, 20},
    {80, 20180, 10, 40},
    {100, 20182, 10},
};

}  // namespace

CEnemy_09413::CEnemy_09413(CBattleManager* battle, int slot, int tier)
    : CBossEnemy(battle, slot, tier, 9413, kRows, kTraits)
{
}

void CEnemy_09413::ChooseAction()
{
    const int r = DrawChance();
    AdvanceTurn();
    UseByChance(r, kTable);
}

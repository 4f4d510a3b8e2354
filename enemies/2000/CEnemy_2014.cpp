/*
 * Boss shadow 2014: stats, traits and a seven-row table that alone decides every turn. The turn
 * count is advanced but never read.
 */
#include "enemies/2000/ShadowForms2000.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 178, 3525000, 37500, 32000, 25000, 640000, 912, 0, 200, 160000, 38800},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img3/Enemy/0C14_",
    .shadowScale = 40,
    .races = RaceBits(1, 2, 7),
    .elements = {100, 100, 100, 100, 100, 100, 100, 100, 100},
    .ailments = {100, 100, 100, 100, 100, 100, 500},
    .debuffs = {100, 100, 100, 100, 100, 100, 100},
};

// Bounds rise to 100. The first four rows and 566 each span 12 draws, while 567 and 568 each span
// 20.
constexpr ChanceAction kTable[] = {
    {12, 10000, 0},
    {24, 20108, 0},
    {36, 20102, 0},
    {48, 20100, 0},
    {60, 566, 0},
    {80, 567, 0},
    {100, 568, 0},
};

}  // namespace

CEnemy_2014::CEnemy_2014(CBattleManager* battle, int slot, int tier)
    : CBossEnemy(battle, slot, tier, 2014, kRows, kTraits)
{
}

void CEnemy_2014::ChooseAction()
{
    const int r = DrawChance();
    AdvanceTurn();
    UseByChance(r, kTable);
}

/*
 * Boss 9357 has one stat row, and each turn it uses the first of five cumulative kTable rows whose
 * bound exceeds its draw r.
 */
#include "enemies/9300/Bosses9300.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 142, 1080000, 25000, 88000, 25000, 80000, 640, 50, 90, 0, 0},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img1/Enemy/06_",
    .shadowScale = 100,
    .races = RaceBits(8),
    .elements = {100, 100, 500, 66, 100, 100, 200, 80, 100},
    .ailments = {0, 100, 100, 100, 100, 100, 66},
    .debuffs = {25, 50, 25, 50, 50, 50, 50},
    .drops = {},
};

// Only the first row passes mode 1; r from 0 to 29 hits it, and r = 30 moves on to 20071.
constexpr ChanceAction kTable[] = {
    {30, 20014, 1},
    {50, 20071, 0},
    {75, 20084, 0},
    {85, 20060, 0},
    {100, 20067, 0},
};

}  // namespace

CEnemy_09357::CEnemy_09357(CBattleManager* battle, int slot, int tier)
    : CBossEnemy(battle, slot, tier, 9357, kRows, kTraits)
{
}

void CEnemy_09357::ChooseAction()
{
    const int r = DrawChance();
    AdvanceTurn();
    UseByChance(r, kTable);
}

/*
 * Area boss 8070 uses 20045 on itself with 4 on every odd turn, and a six-row table on even turns.
 */
#include "enemies/8000/Bosses8000.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 34, 76000, 1380, 1500, 1000, 1500, 140, 1, 100, 1560, 560},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img1/Enemy/07_",
    .shadowScale = 100,
    .races = RaceBits(2, 3),
    .elements = {66, 100, 100, 500, 100, 66, 100, 80, 100},
    .ailments = {100, 70, 20, 40, 40, 0, 100},
    .debuffs = {40, 40, 40, 40, 100, 40, 40},
    .drops = {{266, 720}, {562, 1440}, {546, 1000}},
};

// Steps of 16, 17, 17, 16, 17 and 17; the last row casts 20144 on itself with 33.
constexpr ChanceAction kTable[] = {
    {16, 20000, 0},
    {33, 20027, 0},
    {50, 20061, 0},
    {66, 20075, 0},
    {83, 20017, 0},
    {100, 20144, kOnSelf, 33},
};

}  // namespace

CEnemy_08070::CEnemy_08070(CBattleManager* battle, int slot, int tier)
    : CBossEnemy(battle, slot, tier, 8070, kRows, kTraits)
{
}

void CEnemy_08070::ChooseAction()
{
    const int r = DrawChance();
    const int t = AdvanceTurn();
    // t % 2 == 1 catches turns 1, 3 and 5, so the table serves only turns 2, 4, 6 and onward.
    if (t % 2 == 1) return Use(20045, kOnSelf, 4);
    UseByChance(r, kTable);
}

/*
 * Area boss 8001 has one stat row and four drops. Each turn two OnceBelow checks may spend 20026;
 * otherwise the draw splits evenly between 10000 and 20028.
 */
#include "enemies/8000/Bosses8000.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 9, 6240, 224, 200, 0, 80, 132, 8, 112, 396, 440},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img1/Enemy/02_",
    .shadowScale = 160,
    .races = RaceBits(4),
    .elements = {200, 200, 100, 100, 75, 50, 75, 132, 100},
    .ailments = {0, 30, 0, 50, 60, 0, 100},
    .debuffs = {24, 0, 0, 0, 0, 0, 0},
    .drops = {{6, 640}, {513, 5000}, {563, 7500}, {517, 10000}},
};

// Bounds 50 and 100 split the draw evenly, both on mode 0.
constexpr ChanceAction kTable[] = {
    {50, 10000, 0},
    {100, 20028, 0},
};

}  // namespace

CEnemy_08001::CEnemy_08001(CBattleManager* battle, int slot, int tier)
    : CBossEnemy(battle, slot, tier, 8001, kRows, kTraits)
{
}

void CEnemy_08001::ChooseAction()
{
    const int r = DrawChance();
    AdvanceTurn();
    // Words 10 and 11, with 75 and 30, are checked in that order, and the first that holds ends
    // the turn with 20026.
    if (OnceBelow(10, 75)) return Use(20026, 0);
    if (OnceBelow(11, 30)) return Use(20026, 0);
    UseByChance(r, kTable);
}

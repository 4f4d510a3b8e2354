/*
 * Area boss 8040 spends 20047 on mode 3 at three OnceBelow marks, then picks from one of two
 * tables according to whether IsHpBelowPercent(50) holds.
 */
#include "enemies/8000/Bosses8000.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 24, 24452, 800, 1440, 440, 800, 188, 1, 120, 500, 400},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img1/Enemy/04_",
    .shadowScale = 100,
    .races = RaceBits(4, 7, 10),
    .elements = {200, 200, 100, 50, 140, 50, 100, 100, 100},
    .ailments = {32, 70, 0, 70, 32, 0, 128},
    .debuffs = {32, 32, 32, 32, 32, 32, 32},
    .drops = {{262, 640}, {513, 8000}, {514, 2000}, {502, 4000}, {254, 2400}, {820, 10000}},
};

// 10000 takes bounds up to 30, and 20046 takes the remaining 70.
constexpr ChanceAction kHealthy[] = {
    {30, 10000, 0},
    {100, 20046, 0},
};

// All three rows use 20046; only the step from 40 to 60, twenty points, takes mode 3.
constexpr ChanceAction kWounded[] = {
    {40, 20046, 0},
    {60, 20046, 3},
    {100, 20046, 0},
};

}  // namespace

CEnemy_08040::CEnemy_08040(CBattleManager* battle, int slot, int tier)
    : CBossEnemy(battle, slot, tier, 8040, kRows, kTraits)
{
}

void CEnemy_08040::ChooseAction()
{
    const int r = DrawChance();
    AdvanceTurn();
    // Words 10, 11 and 12, with 80, 50 and 20, are checked in that order, and the first that holds
    // ends the turn.
    if (OnceBelow(10, 80)) return Use(20047, 3);
    if (OnceBelow(11, 50)) return Use(20047, 3);
    if (OnceBelow(12, 20)) return Use(20047, 3);
    if (IsHpBelowPercent(50)) {
        UseByChance(r, kWounded);
    } else {
        UseByChance(r, kHealthy);
    }
}

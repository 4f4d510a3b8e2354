/*
 * Defines boss 9051, whose script checks its own state before chance. It first answers certain
 * statuses on itself with 20051 or 20052, then fires two one-time HP triggers. Only after that
 * does it pick from a table chosen by whether HP is below half.
 */
#include "enemies/9000/Bosses9000.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 26, 27000, 388, 720, 524, 1480, 156, 2, 108, 1400, 800},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img1/Enemy/05_",
    .shadowScale = 50,
    .races = RaceBits(0, 1, 7),
    .elements = {75, 100, 100, 100, 200, 50, 300, 100, 100},
    .ailments = {0, 66, 0, 66, 0, 0, 500},
    .debuffs = {0, 0, 0, 0, 0, 0, 0},
    .drops = {{16, 2500}, {552, 5000}, {511, 10000}, {512, 5000}},
};

constexpr ChanceAction kAboveHalf[] = {
    {12, 606, 0},
    {24, 607, 0},
    {43, 20022, 1},
    {62, 20023, 1},
    {81, 20010, 1},
    {100, 20011, 1},
};

// Below half, 605 joins as a 6 % span, and 606 and 607 double to 24 each.
constexpr ChanceAction kBelowHalf[] = {
    {24, 606, 0},
    {48, 607, 0},
    {60, 20022, 1},
    {72, 20023, 1},
    {86, 20010, 1},
    {94, 20011, 1},
    {100, 605, 0},
};

}  // namespace

CEnemy_09051::CEnemy_09051(CBattleManager* battle, int slot, int tier)
    : CBossEnemy(battle, slot, tier, 9051, kRows, kTraits)
{
}

void CEnemy_09051::ChooseAction()
{
    const int r = DrawChance();
    AdvanceTurn();
    // Heaviness, fear or silence first; then any lowered stat.
    if (AnyStatusAtLeast({2, 4, 5}, 1)) return Use(20051, kOnSelf);
    if (AnyStatusBelow(10, 14, 0)) return Use(20052, kOnSelf);
    // Words 10 and 11 mark the 66 % and 33 % triggers, both using 605. A unit that drops past both
    // thresholds at once fires only the 66 % one that turn, because the call returns.
    if (OnceBelow(10, 66)) return Use(605, 0);
    if (OnceBelow(11, 33)) return Use(605, 0);
    if (!IsHpBelowPercent(50)) {
        UseByChance(r, kAboveHalf);
    } else {
        UseByChance(r, kBelowHalf);
    }
}

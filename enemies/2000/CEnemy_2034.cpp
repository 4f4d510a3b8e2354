/*
 * Boss shadow 2034: two OnceBelow checks that both use 666, then a pick between kBlows and kSpells
 * weighted by its own HP percentage.
 */
#include "enemies/2000/ShadowForms2000.h"

#include "Kit.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 166, 1966000, 30120, 18000, 12400, 54880, 960, 30, 112, 96600, 34400},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img3/Enemy/0C34_",
    .shadowScale = 40,
    .races = RaceBits(2, 9),
    .elements = {72, 144, 72, 144, 72, 144, 144, 72, 100},
    .ailments = {0, 24, 80, 90, 80, 80, 500},
    .debuffs = {80, 80, 80, 80, 80, 80, 80},
};

constexpr ChanceAction kBlows[] = {
    {33, 10000, 0},
    {66, 20028, 0},
    {100, 20036, 0},
};

constexpr ChanceAction kSpells[] = {
    {30, 665, 3},
    {60, 667, 0},
    {100, 669, 0},
};

}  // namespace

CEnemy_2034::CEnemy_2034(CBattleManager* battle, int slot, int tier)
    : CBossEnemy(battle, slot, tier, 2034, kRows, kTraits)
{
}

void CEnemy_2034::ChooseAction()
{
    const int r = DrawChance();
    AdvanceTurn();
    if (OnceBelow(10, 66)) return Use(666, 3);
    if (OnceBelow(11, 33)) return Use(666, 3);
    // Example: at 85 % HP p is 60, so a GetRand(99) result below 60 picks kBlows. At 25 % or less
    // p is 0 or below, and kSpells is taken whenever GetRand gives 0 or more.
    const int64_t p = HpPercentOf(*this) - 25;
    const int q = GetRand(99);
    UseByChance(r, q < p ? kBlows : kSpells);
}

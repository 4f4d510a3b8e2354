#include "enemies/9400/Bosses9400.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 400, 12880000, 97666, 47777, 206666, 196666, 2176, 16, 177, 1448000, 320000},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img3/Enemy/49_",
    .shadowScale = 60,
    .races = RaceBits(9, 11),
    .elements = {150, 66, 66, 100, 200, 200, 100, 100, 100},
    .ailments = {0, 320, 0, 320, 0, 0, 1000},
    .debuffs = {0, 0, 0, 0, 0, 0, 0},
    .drops = {},
};

constexpr ChanceAction kHealthy[] = {
    {30, 20018, 0},
    {45, 20019, 0},
    {60, 20093, 0},
    {70, 20103, 0},
    {80, 20143, 0},
    {90, 20152, 0},
    {100, 20153, 0},
};

constexpr ChanceAction kWounded[] = {
    {15, 10000, 0},
    {45, 525, 0},
    {60, 525, 0, 40},
    {100, 525, 0},
};

}  // namespace

CEnemy_09401::CEnemy_09401(CBattleManager* battle, int slot, int tier)
    : CBossEnemy(battle, slot, tier, 9401, kRows, kTraits)
{
}

void CEnemy_09401::ChooseAction()
{
    const int r = DrawChance();
    const int t = AdvanceTurn();
    // On even turns it first cures itself of any ailment or lowered stat.
    if (t % 2 == 0 && (AnyStatusAtLeast({0, 1, 2, 3, 4, 5, 6}, 1) || AnyStatusBelow(10, 16, 0))) return Use(20191, 0);
    if (OnceBelow(10, 66)) return Use(20152, 0);
    IsHpBelowPercent(66) ? UseByChance(r, kWounded) : UseByChance(r, kHealthy);
}

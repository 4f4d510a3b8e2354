/*
 * Optional boss 9341 loads no picture in its constructor; its traits carry a picture prefix
 * instead. Every turn grows its agility, and odd turns use 20045 on itself at level 4. Even turns
 * fire 20139 at the 60% and 30% HP phases, or else draw from kWounded below half HP and from
 * kHealthy otherwise.
 */
#include "enemies/9300/Bosses9300.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 122, 2456666, 14200, 100000, 100, 50000, 754, 12, 128, 87600, 19999},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img2/Enemy/00_",
    .shadowScale = 100,
    .races = RaceBits(12),
    .elements = {75, 100, 100, 100, 150, 50, 500, 75, 100},
    .ailments = {75, 100, 20, 66, 500, 0, 500},
    .debuffs = {100, 0, 0, 0, 25, 50, 50},
    .drops = {},
};

constexpr ChanceAction kHealthy[] = {
    {66, 20148, 0},
    {90, 20133, 0},
    {100, 20098, 0},
};

constexpr ChanceAction kWounded[] = {
    {40, 20149, 0},
    {60, 20141, 0},
    {73, 20171, 0},
    {86, 20098, 0},
    {100, 20103, 0},
};

}  // namespace

CEnemy_09341::CEnemy_09341(CBattleManager* battle, int slot, int tier)
    : CBossEnemy(battle, slot, tier, 9341, kRows, kTraits)
{
}

void CEnemy_09341::ChooseAction()
{
    const int r = DrawChance();
    const int t = AdvanceTurn();
    GrowStat(StatAgility, 24);
    if (t % 2 == 1) return Use(20045, kOnSelf, 4);
    if (OnceBelow(10, 60)) return Use(20139, 0);
    if (OnceBelow(11, 30)) return Use(20139, 0);
    // Example: at 40% HP with r = 65, kWounded passes its 40 and 60 rows and picks 20171 from the
    // row marked 73.
    IsHpBelowPercent(50) ? UseByChance(r, kWounded) : UseByChance(r, kHealthy);
}

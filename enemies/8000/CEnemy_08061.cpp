/*
 * Area boss 8061 uses 626 on mode 3 whenever IsHpBelowPercent(50) holds; otherwise it rolls
 * kWounded below 80 percent and kHealthy above that.
 */
#include "enemies/8000/Bosses8000.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 32, 59660, 1440, 2000, 10, 1000, 212, 20, 98, 1440, 640},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img1/Enemy/06_",
    .shadowScale = 60,
    .races = RaceBits(0, 9),
    .elements = {160, 100, 80, 100, 80, 60, 160, 200, 100},
    .ailments = {0, 100, 50, 50, 200, 0, 200},
    .debuffs = {100, 100, 0, 0, 0, 0, 0},
    .drops = {{508, 5000}, {573, 10000}, {574, 5000}, {503, 5000}, {270, 2500}},
};

// Steps of 33, 34 and 33 fall to 10000, 625 and 627.
constexpr ChanceAction kWounded[] = {
    {33, 10000, 0},
    {67, 625, 0},
    {100, 627, 0},
};

// 10000 holds 75 points and 627 holds the last 25.
constexpr ChanceAction kHealthy[] = {
    {75, 10000, 0},
    {100, 627, 0},
};

}  // namespace

CEnemy_08061::CEnemy_08061(CBattleManager* battle, int slot, int tier)
    : CBossEnemy(battle, slot, tier, 8061, kRows, kTraits)
{
}

void CEnemy_08061::ChooseAction()
{
    const int r = DrawChance();
    AdvanceTurn();
    // This test comes first, so at 40 percent neither table is reached, and kWounded serves only
    // the band from 50 to 80.
    if (IsHpBelowPercent(50)) return Use(626, 3);
    if (IsHpBelowPercent(80)) {
        UseByChance(r, kWounded);
    } else {
        UseByChance(r, kHealthy);
    }
}

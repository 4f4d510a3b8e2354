#include "enemies/9400/Bosses9400.h"

#include "Kit.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 210, 8761600, 52000, 12000, 52000, 240000, 1000, 8, 120, 369900, 89800},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img3/Enemy/48_",
    .shadowScale = 50,
    .races = RaceBits(1, 4),
    .elements = {150, 150, 50, 150, 150, 150, 150, 150, 100},
    .ailments = {100, 75, 20, 1000, 40, 100, 1000},
    .debuffs = {80, 80, 80, 80, 80, 80, 80},
    .drops = {{381, 3300}, {411, 1000}},
};

constexpr StatWrite kHardBody[] = {{StatDefence, 240000}, {StatMind, 12000}};
constexpr StatWrite kSoftBody[] = {{StatDefence, 12000}, {StatMind, 240000}};

constexpr ChanceAction kTable[] = {
    {10, 746, 0},
    {20, 745, 0},
    {30, 20016, 0},
    {40, 20144, kOnSelf, 10},
    {55, 20108, 0},
    {70, 20078, 0},
    {85, 20060, 0},
    {100, 20061, 0},
};

constexpr ChanceAction kBreaths[] = {
    {50, 746, 0},
    {100, 745, 0},
};

}  // namespace

CEnemy_09410::CEnemy_09410(CBattleManager* battle, int slot, int tier)
    : CBossEnemy(battle, slot, tier, 9410, kRows, kTraits)
{
}

void CEnemy_09410::ChooseAction()
{
    const int r = DrawChance();
    AdvanceTurn();
    // Two cool-downs that run on below 0: 748 again five turns after the last, 747 eight.
    aiScratch[10]--;
    aiScratch[11]--;
    if (IsHpBelowPercent(84) && aiScratch[10] <= 0) {
        Use(748, 0);
        aiScratch[10] = 5;
        // Swaps its hard side: defence and mind trade their high and low values.
        if (stats[StatDefence] > 200000) return WriteStats(kSoftBody);
        return WriteStats(kHardBody);
    }
    if (IsHpBelowPercent(70) && aiScratch[11] <= 0) {
        Use(747, 0);
        aiScratch[11] = 8;
        // Every element but "none" resisted, one of them drawn anew as its weak point.
        for (int e = kElementFire; e <= kElementPhysical; e++) stats[StatElementResist + e] = 150;
        stats[StatElementResist + GetRand(7)] = 60;
        return;
    }
    // The healthier it is, the more often it reaches past its two breaths.
    if (DrawChance() < HpPercent() + 20) {
        UseByChance(r, kTable);
        return;
    }
    UseByChance(r, kBreaths);
}

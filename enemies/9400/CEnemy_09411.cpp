#include "enemies/9400/Bosses9400.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 199, 3880000, 35600, 46600, 18800, 36600, 1280, 10, 144, 150000, 44000},
    {kTierOnly, 2, 229, 9880000, 39800, 36600, 18800, 26600, 6000, 10, 144, 200000, 70000},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img3/Enemy/47_",
    .shadowScale = 60,
    .races = RaceBits(0, 11),
    .elements = {200, 80, 164, 100, 100, 150, 100, 66, 100},
    .ailments = {24, 200, 100, 80, 24, 64, 500},
    .debuffs = {75, 66, 66, 66, 200, 100, 100},
    .drops = {},
};

constexpr int kChargeEntry = 98;

// Only the second battle's stronger form leaves these.
constexpr FieldEnemyDrop kSecondBattleDrops[] = {{49, 3300}, {592, 5000}, {594, 5000}};

constexpr ChanceAction kCharged[] = {
    {24, 750, 0},
    {48, 751, 0},
    {72, 752, 0},
    {86, 20121, 3},
    {100, 753, 0},
};

constexpr ChanceAction kTable[] = {
    {12, 753, 0},
    {24, 750, 0},
    {36, 751, 0},
    {48, 752, 0},
    {56, 20121, 3},
    {62, 20161, 0},
    {70, 20083, 0},
    {80, 20042, 0},
    {96, 10000, 0},
    {100, 20182, 0, 61},
};

}  // namespace

CEnemy_09411::CEnemy_09411(CBattleManager* battle, int slot, int tier)
    : CBossEnemy(battle, slot, tier, 9411, kRows, kTraits)
{
    if (tier >= 2) {
        for (const FieldEnemyDrop& drop : kSecondBattleDrops) AddDropItem(drop.itemId, drop.chance);
    }
}

void CEnemy_09411::ChooseAction()
{
    const int r = DrawChance();
    const int t = AdvanceTurn();
    // Every eighth turn it spends the charge its own skills built up (status value 98).
    if (t % 8 == 0) return Use(20201, kOnSelf, status[kChargeEntry].value + 1);
    // Only the stronger form of the second battle fills its charge at once and leans on it.
    const bool stronger = level >= 200;
    if (stronger && OnceBelow(10, 60)) return Use(20202, kOnSelf);
    if (stronger && OnceBelow(11, 12)) return Use(20202, kOnSelf);
    if (DrawChance() >= HpPercent() && stronger) {
        UseByChance(r, kCharged);
        return;
    }
    UseByChance(r, kTable);
}

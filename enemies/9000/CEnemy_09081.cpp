#include "enemies/9000/Bosses9000.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 58, 254458, 2320, 2400, 2400, 8000, 256, 2, 120, 7600, 1240},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img1/Enemy/08_",
    .shadowScale = 70,
    .races = RaceBits(1, 3),
    .elements = {80, 60, 100, 1000, 200, 100, 100, 100, 100},
    .ailments = {128, 128, 24, 48, 128, 80, 128},
    .debuffs = {100, 40, 100, 40, 66, 66, 66},
    .drops = {{285, 3300}, {204, 6600}, {509, 3300}, {558, 10000}},
};

constexpr StatWrite kNoShockResist[] = {{StatAilmentResist + 3, 0}};

constexpr ChanceAction kTable[] = {
    {40, 710, 1},
    {50, 20017, 0},
    {59, 20072, 0},
    {68, 20073, 0},
    {77, 20071, 0},
    {86, 20077, 0},
    {95, 20093, 0},
    {100, 20092, 1},
};

}  // namespace

CEnemy_09081::CEnemy_09081(CBattleManager* battle, int slot, int tier)
    : CBossEnemy(battle, slot, tier, 9081, kRows, kTraits)
{
}

void CEnemy_09081::ChooseAction()
{
    const int r = DrawChance();
    const int t = AdvanceTurn();
    // Below 40 % it drops its guard against shock for good and alternates charge and blow.
    if (IsHpBelowPercent(40)) {
        WriteStats(kNoShockResist);
        if (SwitchWord(10, 0, 1)) return Use(10060, kOnSelf);
        if (SwitchWord(10, 1, 0)) return Use(713, 0);
        return;
    }
    if (t % 3 == 0) return Use(711, 0);
    if (AnyStatusAtLeast({0, 1, 2, 3, 4, 5}, 1)) return Use(712, 0);
    UseByChance(r, kTable);
}

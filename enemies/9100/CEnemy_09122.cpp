#include "enemies/9100/Bosses9100.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 70, 425226, 4540, 100, 4540, 100, 288, 12, 110, 15400, 2880},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img1/Enemy/12_",
    .shadowScale = 100,
    .races = RaceBits(0, 1),
    .elements = {1000, 50, 100, 100, 1000, 50, 150, 150, 100},
    .ailments = {24, 88, 60, 60, 256, 24, 256},
    .debuffs = {0, 0, 0, 0, 72, 50, 50},
    .drops = {{293, 3300}, {220, 10000}, {512, 10000}, {540, 10000}},
};

// Paralysis resistance while it gathers itself, and after.
constexpr StatWrite kCharging[] = {{StatAilmentResist + 1, 25}};
constexpr StatWrite kReleased[] = {{StatAilmentResist + 1, 80}};

constexpr ChanceAction kTable[] = {
    {14, 700, 0},
    {28, 20058, 0},
    {42, 20062, 0},
    {58, 20042, 0},
    {85, 20092, 1},
    {100, 20093, 0},
};

}  // namespace

CEnemy_09122::CEnemy_09122(CBattleManager* battle, int slot, int tier)
    : CBossEnemy(battle, slot, tier, 9122, kRows, kTraits)
{
}

void CEnemy_09122::ChooseAction()
{
    const int r = DrawChance();
    AdvanceTurn();
    if (OnceBelow(10, 75)) return Use(701, 0);
    if (OnceBelow(11, 45)) return Use(20113, 0);
    // The charge is aimed at a drawn party slot, not at itself.
    if (OnceBelow(12, 25)) {
        Use(10060, 0);
        WriteStats(kCharging);
        return;
    }
    if (SwitchWord(12, 1, 2)) {
        Use(702, 0);
        WriteStats(kReleased);
        return;
    }
    UseByChance(r, kTable);
}

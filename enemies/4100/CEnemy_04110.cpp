/*
 * Scaled corridor boss 4110 gives CCorridorBossEnemy its fixed stats and traits. Each turn it
 * cleanses itself when afflicted; failing that, from turn 2 it often uses 20226, and otherwise it
 * rolls on a five-row table.
 */
#include "enemies/4100/ScaledBosses4100.h"

#include "Kit.h"

namespace {

constexpr EndlessEnemyRow kRow = {
    // HP, attack, defence, magic, mind, agility (percent), evasion, accuracy, EXP, money (percent)
    758, 105, 600, 100, 450, 95, 1, 145, 1450, 8750,
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img3/Enemy/99_11_",
    .shadowScale = 88,
    .races = RaceBits(0, 8),
    .elements = {180, 180, 180, 60, 60, 240, 240, 360, 100},
    .ailments = {30, 75, 30, 150, 150, 30, 500},
    .debuffs = {90, 30, 30, 30, 30, 0, 0},
};

// The bounds rise in steps of 30, 30, 10, 15 and 15, all on mode 0.
constexpr ChanceAction kTable[] = {
    {30, 10000, 0},
    {60, 20174, 0},
    {70, 20103, 0},
    {85, 20060, 0},
    {100, 20039, 0},
};

// This index into aiScratch holds 1 right after a cleanse turn and is reset to 0 on every turn
// that gets past the cleanse check.
constexpr int kJustCleansed = 10;

}  // namespace

CEnemy_04110::CEnemy_04110(CBattleManager* battle, int slot, int tier)
    : CCorridorBossEnemy(battle, slot, tier, 4110, kRow, 0, kTraits)
{
}

void CEnemy_04110::ChooseAction()
{
    // Both values are taken before any early return, so AdvanceTurn runs on cleanse turns as well.
    const int r = DrawChance();
    const int t = AdvanceTurn();
    // Answers an ailment (poison to silence) or a lowered stat with 20225, never two turns running.
    if (aiScratch[kJustCleansed] == 0) {
        int afflictions = 0;
        for (int e = 0; e <= 5; e++) afflictions += status[e].value >= 1;
        // Slots 0 to 5 count when positive and slots 10 to 14 when negative; slots 6 to 9 are not
        // read.
        for (int e = 10; e <= 14; e++) afflictions += status[e].value <= -1;
        if (afflictions >= 1) {
            Use(20225, kOnSelf, 24);
            aiScratch[kJustCleansed] = 1;
            return;
        }
    }
    // Example: if it is afflicted on turns 3 and 4, it cleanses on 3, finds the flag set on 4 and
    // acts normally, and may cleanse again on 5.
    aiScratch[kJustCleansed] = 0;
    // Two separate GetRand(99) draws are made: the first gates 20226, and the second picks mode 3
    // when below 90, else mode 1.
    if (t >= 2 && GetRand(99) < 75) return Use(20226, GetRand(99) < 90 ? 3 : 1);
    UseByChance(r, kTable);
}

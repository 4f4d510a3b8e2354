/*
 * Defines 9123 as a CEnemy_09094 that passes its own number, row, row count and traits. Because it
 * calls that class's second constructor, the tier-based extra drop and picture loading of 9094
 * never run for it. Its turn runs the inherited OpeningSteps first, then uses 20113 once below 10
 * %, then 696, then 697 on a buffed front slot, and otherwise its table.
 */
#include "enemies/9100/Bosses9100.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 56, 76000, 1760, 24000, 100, 24000, 200, 2, 120, 8000, 1540},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img1/Enemy/12_",
    .shadowScale = 100,
    .races = RaceBits(0, 11),
    .elements = {100, 100, 100, 500, 100, 100, 50, 100, 100},
    .ailments = {128, 100, 0, 100, 100, 0, 10000},
    .debuffs = {70, 0, 70, 0, 70, 0, 0},
    .drops = {{21, 3300}, {286, 3300}, {578, 10000}, {575, 10000}},
};

constexpr ChanceAction kTable[] = {
    {20, 10000, 0},
    {36, 20057, 0},
    {52, 695, 0},
    {68, 20078, 0},
    {84, 20033, 0},
    {100, 20103, 0},
};

}  // namespace

CEnemy_09123::CEnemy_09123(CBattleManager* battle, int slot, int tier)
    : CEnemy_09094(battle, slot, tier, 9123, kRows, sizeof kRows / sizeof kRows[0], kTraits)
{
}

void CEnemy_09123::ChooseAction()
{
    const int r = DrawChance();
    AdvanceTurn();
    if (OpeningSteps()) return;
    if (OnceBelow(13, 10)) return Use(20113, 0);
    // Negative status 11 or 13 is tested before the buffed-slot search, so 696 wins when both
    // would apply.
    if (status[11].value < 0 || status[13].value < 0) return Use(696, 0);
    const int buffed = FrontSlotBuffedBy(100);
    if (buffed >= 0) return UseOnSlot(697, buffed);
    UseByChance(r, kTable);
}

/*
 * Defines 9180. Whenever both companion slots 15 and 16 are empty, it uses 20142 on itself.
 * Otherwise it draws from a seven-line table whose 85 line carries a fourth value.
 */
#include "enemies/9100/Bosses9100.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 82, 398000, 4800, 6400, 4800, 6400, 160, 0, 100, 100, 100},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img1/Enemy/18_",
    .shadowScale = 100,
    .races = RaceBits(8, 12),
    .elements = {50, 100, 100, 100, 500, 100, 100, 50, 100},
    .ailments = {100, 100, 100, 100, 100, 100, 500},
    .debuffs = {0, 0, 0, 0, 0, 0, 0},
    .drops = {{290, 4000}, {8, 4000}, {505, 10000}},
};

// Where 20142 puts its two companions.
constexpr int kCompanionSlots[] = {15, 16};

constexpr ChanceAction kTable[] = {
    {14, 20063, 0},
    {28, 20064, 0},
    {42, 20065, 0},
    {56, 20066, 0},
    {70, 20067, 0},
    {85, 20144, 10, 25},
    {100, 20103, 1},
};

}  // namespace

CEnemy_09180::CEnemy_09180(CBattleManager* battle, int slot, int tier)
    : CBossEnemy(battle, slot, tier, 9180, kRows, kTraits)
{
}

void CEnemy_09180::ChooseAction()
{
    const int r = DrawChance();
    AdvanceTurn();
    // It summons again only when both companions are gone. One companion left standing keeps it on
    // the table.
    if (!SlotHeld(kCompanionSlots[0]) && !SlotHeld(kCompanionSlots[1])) return Use(20142, kOnSelf);
    UseByChance(r, kTable);
}

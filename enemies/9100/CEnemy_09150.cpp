/*
 * Defines 9150. It uses 20140 on itself with a third argument of 10 on turn 1, and again once
 * below 50 % HP. Other turns draw from a four-line table whose second line aims 20141 at target 3.
 */
#include "enemies/9100/Bosses9100.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 65, 320000, 4500, 6000, 100, 100, 300, 2, 100, 13880, 5000},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img1/Enemy/15_",
    .shadowScale = 100,
    .races = RaceBits(0, 9),
    .elements = {50, 500, 100, 100, 150, 50, 150, 150, 100},
    .ailments = {60, 100, 100, 100, 100, 100, 100},
    .debuffs = {50, 50, 50, 50, 50, 50, 50},
    .drops = {{280, 3300}, {276, 3300}, {509, 5000}, {573, 10000}},
};

constexpr ChanceAction kTable[] = {
    {30, 10000, 0},
    {60, 20141, 3},
    {80, 20026, 0},
    {100, 20043, 0},
};

}  // namespace

CEnemy_09150::CEnemy_09150(CBattleManager* battle, int slot, int tier)
    : CBossEnemy(battle, slot, tier, 9150, kRows, kTraits)
{
}

void CEnemy_09150::ChooseAction()
{
    const int r = DrawChance();
    const int t = AdvanceTurn();
    // Only the 50 % use sets word 10, so only that one is followed by 20139 on the next turn.
    if (t == 1) return Use(20140, kOnSelf, 10);
    if (OnceBelow(10, 50)) return Use(20140, kOnSelf, 10);
    if (SwitchWord(10, 1, 2)) return Use(20139, 0);
    UseByChance(r, kTable);
}

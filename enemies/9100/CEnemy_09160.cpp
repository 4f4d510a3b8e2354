/*
 * Defines 9160, whose turn count sets the pattern. Odd turns use 20045 on itself with a third
 * argument of 20. Turns divisible by 4 use 20116 with 4, and the other even turns draw from
 * kTable.
 */
#include "enemies/9100/Bosses9100.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 75, 522000, 4400, 4800, 4400, 4800, 200, 2, 100, 22800, 5000},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img1/Enemy/16_",
    .shadowScale = 100,
    .races = RaceBits(12),
    .elements = {500, 100, 50, 100, 120, 50, 500, 50, 100},
    .ailments = {200, 200, 200, 200, 200, 200, 200},
    .debuffs = {60, 0, 60, 0, 60, 60, 60},
    .drops = {{294, 2500}, {15, 3300}, {536, 10000}, {537, 10000}},
};

constexpr ChanceAction kTable[] = {
    {12, 20076, 0},
    {24, 20089, 1},
    {36, 20102, 1},
    {48, 20105, 0},
    {54, 20077, 0},
    {72, 20048, 0},
    {84, 20062, 0},
    {100, 20047, 0},
};

}  // namespace

CEnemy_09160::CEnemy_09160(CBattleManager* battle, int slot, int tier)
    : CBossEnemy(battle, slot, tier, 9160, kRows, kTraits)
{
}

void CEnemy_09160::ChooseAction()
{
    const int r = DrawChance();
    const int t = AdvanceTurn();
    if (t % 2 == 1) return Use(20045, kOnSelf, 20);
    // Even turns split here: t = 4 and 8 use 20116, while t = 2 and 6 fall to the table.
    if (t % 4 == 0) return Use(20116, 0, 4);
    UseByChance(r, kTable);
}

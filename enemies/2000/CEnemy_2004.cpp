/*
 * Boss shadow 2004: one stat row and traits with no drops, plus two chance tables. On odd turns it
 * acts on itself. On even turns it makes a 517/518 pick every sixth turn, and otherwise uses a
 * table chosen by how many enemy slots are held.
 */
#include "enemies/2000/ShadowForms2000.h"

#include "Kit.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 200, 4421960, 60000, 10000, 42900, 40000, 800, 8, 112, 210000, 66500},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img3/Enemy/0C04_",
    .shadowScale = 40,
    .races = RaceBits(1, 2, 4),
    .elements = {144, 144, 144, 144, 100, 200, 66, 100, 100},
    .ailments = {0, 70, 0, 100, 120, 70, 500},
    .debuffs = {100, 100, 100, 100, 100, 100, 100},
};

constexpr ChanceAction kWithCompany[] = {
    {25, 516, 0},
    {50, 515, 0},
    {62, 20022, 0},
    {75, 20020, 0},
    {87, 20103, 0},
    {100, 20101, 0},
};

constexpr ChanceAction kAlone[] = {
    {15, 516, 0},
    {30, 515, 0},
    {37, 20022, 0},
    {45, 20020, 0},
    {52, 20103, 0},
    {60, 20101, 0},
    {70, 20171, 0},
    {80, 20100, 0},
    {90, 20026, 0},
    {100, 20028, 0},
};

}  // namespace

CEnemy_2004::CEnemy_2004(CBattleManager* battle, int slot, int tier)
    : CBossEnemy(battle, slot, tier, 2004, kRows, kTraits)
{
}

void CEnemy_2004::ChooseAction()
{
    const int r = DrawChance();
    const int t = AdvanceTurn();
    const int n = EnemySlotsHeld();
    // The draw is taken before this check, so odd turns draw one and leave it unread. Turn 6
    // reaches the next line, while turns 2, 4 and 8 reach the tables.
    if (t % 2 == 1) return Use(n >= 2 ? 20195 : 20196, kOnSelf);
    if (t % 6 == 0) return Use(GetRand(1) == 0 ? 517 : 518, kOnSelf, 5);
    if (n >= 2) {
        UseByChance(r, kWithCompany);
    } else {
        UseByChance(r, kAlone);
    }
}

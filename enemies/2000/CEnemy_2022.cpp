#include "enemies/2000/ShadowForms2000.h"

#include "Kit.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 178, 2666556, 12000, 31344, 27200, 72000, 700, 10, 120, 144000, 38744},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img3/Enemy/0C22_",
    .shadowScale = 60,
    .races = RaceBits(1, 2, 4),
    .elements = {90, 90, 90, 120, 180, 60, 180, 90, 100},
    .ailments = {32, 64, 0, 64, 64, 64, 500},
    .debuffs = {500, 500, 500, 500, 500, 500, 500},
};

constexpr ChanceAction kTable[] = {
    {33, 607, 0},
    {66, 20092, 0},
    {100, 20093, 0},
};

}  // namespace

CEnemy_2022::CEnemy_2022(CBattleManager* battle, int slot, int tier)
    : CBossEnemy(battle, slot, tier, 2022, kRows, kTraits)
{
}

void CEnemy_2022::ChooseAction()
{
    const int r = DrawChance();
    const int t = AdvanceTurn();
    // Shakes off a lowered stat one time in three.
    if (AnyStatusBelow(10, 14, 0) && GetRand(2) == 1) return Use(20052, kOnSelf);
    if (AnyStatusAtLeast({2, 4, 5}, 1)) return Use(20051, kOnSelf);
    if (t % 2 == 0) return Use(605, kOnSelf, 13);
    UseByChance(r, kTable);
}

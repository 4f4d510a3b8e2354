/*
 * Defines field enemy 115 by handing a one-row stat table and a trait block to CFieldEnemy. Its
 * turn logic is a three-way random choice that ignores the turn count.
 */
#include "enemies/0100/FieldEnemies0100.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 13, 1422, 280, 120, 240, 120, 92, 4, 104, 132, 40},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img1/Enemy/03_",
    .shadowScale = 60,
    .races = RaceBits(12),
    .elements = {66, 100, 100, 100, 150, 150, 66, 100, 100},
    .ailments = {12, 48, 24, 0, 48, 24, 48},
    .debuffs = {0, 0, 0, 0, 0, 0, 0},
    .drops = {{219, 160}, {579, 2400}, {501, 1200}, {502, 240}, {507, 240}},
};

}  // namespace

CEnemy_00115::CEnemy_00115(CBattleManager* battle, int slot, int tier)
    : CFieldEnemy(battle, slot, tier, 115, kRows, kTraits)
{
}

void CEnemy_00115::ChooseAction()
{
    // Values up to 39 give 10000, 40 to 79 give 20026, and anything higher gives 20015. Only that
    // last skill passes 1 rather than 0 as the second argument, so r = 80 is the first value to do
    // so.
    const int r = DrawChance();
    if (r <= 39) {
        UseOnPick(10000, 0);
    } else if (r <= 79) {
        UseOnPick(20026, 0);
    } else {
        UseOnPick(20015, 1);
    }
}

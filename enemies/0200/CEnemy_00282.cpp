/*
 * Defines enemy 282: one stat row, a traits table with the larger shadow scale of 66, and a split
 * between two picked-target actions.
 */
#include "enemies/0200/FieldEnemies0200.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 73, 17600, 3740, 100, 10, 100, 200, 8, 112, 700, 138},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img1/Enemy/16_",
    .shadowScale = 66,
    .races = RaceBits(2),
    .elements = {60, 300, 100, 100, 100, 60, 300, 100, 100},
    .ailments = {0, 0, 50, 0, 50, 0, 0},
    .debuffs = {50, 50, 50, 50, 50, 50, 50},
    .drops = {{279, 80}, {542, 360}, {510, 360}},
};

}  // namespace

CEnemy_00282::CEnemy_00282(CBattleManager* battle, int slot, int tier)
    : CFieldEnemy(battle, slot, tier, 282, kRows, kTraits)
{
}

void CEnemy_00282::ChooseAction()
{
    AdvanceTurn();
    const int r = DrawChance();
    // Draws of 49 or below use 10000 and draws of 50 or above use 20103, so the boundary sits
    // between 49 and 50.
    if (r <= 49) {
        UseOnPick(10000, 0);
    } else {
        UseOnPick(20103, 0);
    }
}

/*
 * Defines field enemy 180 from one stat row and a trait block. Each turn it picks one of three
 * skills from a single drawn value.
 */
#include "enemies/0100/FieldEnemies0100.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 30, 1280, 480, 320, 732, 1796, 110, 20, 100, 82, 44},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img1/Enemy/07_",
    .shadowScale = 30,
    .races = RaceBits(2, 5, 6),
    .elements = {100, 100, 50, 100, 200, 50, 250, 50, 100},
    .ailments = {0, 0, 0, 0, 50, 50, 100},
    .debuffs = {0, 0, 0, 0, 0, 0, 0},
    .drops = {{565, 600}, {549, 400}, {567, 600}, {264, 120}, {577, 400}},
};

}  // namespace

CEnemy_00180::CEnemy_00180(CBattleManager* battle, int slot, int tier)
    : CFieldEnemy(battle, slot, tier, 180, kRows, kTraits)
{
}

void CEnemy_00180::ChooseAction()
{
    // The turn count is advanced but not read.
    AdvanceTurn();
    const int r = DrawChance();
    // The cut points are 32 and 65. The first two bands pass 1 as the second argument and the last
    // passes 0.
    if (r <= 32) {
        UseOnPick(20091, 1);
    } else if (r <= 65) {
        UseOnPick(20074, 1);
    } else {
        UseOnPick(20075, 0);
    }
}

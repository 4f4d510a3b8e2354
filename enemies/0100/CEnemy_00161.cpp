/*
 * Defines field enemy 161 with two tier rows and a trait block. Turn 1 uses a two-way split, and
 * later turns use a four-way split with a different skill set.
 */
#include "enemies/0100/FieldEnemies0100.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 25, 1280, 360, 240, 432, 1440, 128, 8, 112, 74, 30},
    {kTierFrom, 2, 199, 281677, 28800, 18800, 51200, 90000, 1280, 16, 112, 13929, 5799},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img1/Enemy/06_",
    .shadowScale = 60,
    .races = RaceBits(0, 1, 7),
    .elements = {300, 300, 50, 50, 100, 150, 150, 100, 100},
    .ailments = {60, 100, 20, 20, 20, 0, 20},
    .debuffs = {0, 0, 0, 0, 0, 0, 0},
    .drops = {{259, 100}, {507, 300}, {549, 640}, {542, 180}},
};

}  // namespace

CEnemy_00161::CEnemy_00161(CBattleManager* battle, int slot, int tier)
    : CFieldEnemy(battle, slot, tier, 161, kRows, kTraits)
{
}

void CEnemy_00161::ChooseAction()
{
    const int turn = AdvanceTurn();
    const int r = DrawChance();
    // On turn 1, r up to 49 gives 10000 and anything higher gives 20041. Neither skill appears in
    // the later-turn bands.
    if (turn == 1) {
        if (r <= 49) {
            UseOnPick(10000, 0);
        } else {
            UseOnPick(20041, 0);
        }
    } else {
        // After turn 1 the cut points are 24, 49 and 74. The first two bands pass 1 as the second
        // argument, so r = 30 gives 20018 with 1.
        if (r <= 24) {
            UseOnPick(20012, 1);
        } else if (r <= 49) {
            UseOnPick(20018, 1);
        } else if (r <= 74) {
            UseOnPick(20013, 0);
        } else {
            UseOnPick(20019, 0);
        }
    }
}

/*
 * Defines field enemy 182 from one stat row and a trait block. Each turn it picks one of four
 * skills from bands of unequal width.
 */
#include "enemies/0100/FieldEnemies0100.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 31, 1944, 600, 600, 600, 1800, 120, 0, 100, 110, 40},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img1/Enemy/07_",
    .shadowScale = 66,
    .races = RaceBits(0, 1, 3),
    .elements = {66, 100, 100, 250, 100, 250, 66, 100, 100},
    .ailments = {0, 0, 40, 40, 0, 40, 0},
    .debuffs = {0, 50, 0, 50, 50, 0, 0},
    .drops = {{243, 120}, {502, 500}, {507, 500}},
};

}  // namespace

CEnemy_00182::CEnemy_00182(CBattleManager* battle, int slot, int tier)
    : CFieldEnemy(battle, slot, tier, 182, kRows, kTraits)
{
}

void CEnemy_00182::ChooseAction()
{
    // The turn count is advanced but not read.
    AdvanceTurn();
    const int r = DrawChance();
    // The cut points are 19, 69 and 84, so the band for 20017, from 20 to 69, is the widest. Only
    // 20016 passes 1 as the second argument.
    if (r <= 19) {
        UseOnPick(20016, 1);
    } else if (r <= 69) {
        UseOnPick(20017, 0);
    } else if (r <= 84) {
        UseOnPick(20072, 0);
    } else {
        UseOnPick(20073, 0);
    }
}

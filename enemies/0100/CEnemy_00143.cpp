/*
 * Defines field enemy 143 with two tier rows and a trait block for CFieldEnemy. Its action comes
 * from four roughly equal bands of one drawn value.
 */
#include "enemies/0100/FieldEnemies0100.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 17, 772, 320, 360, 308, 360, 108, 28, 100, 44, 16},
    {kTierOnly, 2, 23, 1444, 380, 480, 358, 480, 113, 32, 100, 66, 16},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img1/Enemy/04_",
    .shadowScale = 60,
    .races = RaceBits(1, 4, 7),
    .elements = {100, 200, 500, 50, 100, 100, 100, 50, 100},
    .ailments = {0, 200, 0, 100, 0, 0, 0},
    .debuffs = {0, 0, 0, 0, 0, 0, 0},
    .drops = {{229, 100}, {543, 400}, {539, 320}, {525, 320}},
};

}  // namespace

CEnemy_00143::CEnemy_00143(CBattleManager* battle, int slot, int tier)
    : CFieldEnemy(battle, slot, tier, 143, kRows, kTraits)
{
}

void CEnemy_00143::ChooseAction()
{
    const int r = DrawChance();
    // The cut points are 24, 49 and 74. For example, r = 50 passes the first two tests and lands
    // on 20028, while r = 75 falls through to 20036.
    if (r <= 24) {
        UseOnPick(10000, 0);
    } else if (r <= 49) {
        UseOnPick(20009, 0);
    } else if (r <= 74) {
        UseOnPick(20028, 0);
    } else {
        UseOnPick(20036, 0);
    }
}

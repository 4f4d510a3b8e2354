/*
 * Defines field enemy 142 with three tier rows and a trait block for CFieldEnemy. Each turn it
 * draws one value and splits it into three bands.
 */
#include "enemies/0100/FieldEnemies0100.h"

namespace {

// The tier 3 row is far stronger than the first two: level 204 against 16 and 21, and 245488 HP
// against 688.
constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 16, 688, 300, 800, 300, 400, 94, 0, 100, 40, 18},
    {kTierOnly, 2, 21, 688, 370, 1120, 370, 560, 96, 0, 100, 60, 18},
    {kTierOnly, 3, 204, 245488, 38000, 152000, 48000, 76400, 544, 0, 120, 14220, 3288},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img1/Enemy/04_",
    .shadowScale = 40,
    .races = RaceBits(7, 8),
    .elements = {350, 300, 100, 70, 100, 100, 70, 100, 100},
    .ailments = {16, 0, 48, 48, 32, 48, 48},
    .debuffs = {0, 0, 0, 0, 0, 0, 0},
    .drops = {{219, 120}, {569, 320}, {553, 320}, {506, 400}},
};

}  // namespace

CEnemy_00142::CEnemy_00142(CBattleManager* battle, int slot, int tier)
    : CFieldEnemy(battle, slot, tier, 142, kRows, kTraits)
{
}

void CEnemy_00142::ChooseAction()
{
    const int r = DrawChance();
    // The bands are up to 32 for 10000, 33 to 65 for 20012, and above 65 for 20024. For example, r
    // = 33 is the first value that uses 20012.
    if (r <= 32) {
        UseOnPick(10000, 0);
    } else if (r <= 65) {
        UseOnPick(20012, 0);
    } else {
        UseOnPick(20024, 0);
    }
}

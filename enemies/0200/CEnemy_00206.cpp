/*
 * Builds field enemy 206 from one stat row and traits, and splits its chance draw three ways
 * between 10000, 20084 and 10071.
 */
#include "enemies/0200/FieldEnemies0200.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 45, 7860, 1110, 4800, 1110, 4800, 180, 8, 100, 240, 600},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img1/Enemy/10_",
    .shadowScale = 50,
    .races = RaceBits(8, 12),
    .elements = {200, 70, 100, 50, 100, 100, 100, 100, 100},
    .ailments = {100, 50, 50, 50, 0, 0, 70},
    .debuffs = {0, 0, 0, 0, 0, 0, 0},
    .drops = {{3, 100}, {512, 1200}, {515, 2000}},
};

}  // namespace

CEnemy_00206::CEnemy_00206(CBattleManager* battle, int slot, int tier)
    : CFieldEnemy(battle, slot, tier, 206, kRows, kTraits)
{
}

void CEnemy_00206::ChooseAction()
{
    AdvanceTurn();
    const int r = DrawChance();
    // Limits 32 and 65 are tested in order: r = 33 skips the first branch and takes 20084, while r
    // = 66 reaches 10071.
    if (r <= 32) {
        UseOnPick(10000, 0);
    } else if (r <= 65) {
        UseOnPick(20084, 0);
    } else {
        UseOnPick(10071, 0);
    }
}

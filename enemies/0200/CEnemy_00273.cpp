/*
 * Defines enemy 273: a single-row stat table, a traits table and a three-way script whose last
 * band acts on itself rather than on a picked target.
 */
#include "enemies/0200/FieldEnemies0200.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 70, 2880, 2280, 30000, 2280, 30000, 360, 24, 100, 1600, 800},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img1/Enemy/16_",
    .shadowScale = 40,
    .races = RaceBits(3, 8),
    .elements = {50, 50, 100, 200, 100, 100, 100, 200, 100},
    .ailments = {0, 0, 0, 100, 0, 0, 0},
    .debuffs = {80, 80, 80, 80, 0, 0, 0},
    .drops = {{16, 240}, {516, 1000}},
};

}  // namespace

CEnemy_00273::CEnemy_00273(CBattleManager* battle, int slot, int tier)
    : CFieldEnemy(battle, slot, tier, 273, kRows, kTraits)
{
}

void CEnemy_00273::ChooseAction()
{
    AdvanceTurn();
    const int r = DrawChance();
    // A draw up to 32 uses 10000, 33 to 65 uses 20070, and 66 or more calls UseOnSelf with 10071.
    if (r <= 32) {
        UseOnPick(10000, 0);
    } else if (r <= 65) {
        UseOnPick(20070, 0);
    } else {
        UseOnSelf(10071);
    }
}

/*
 * Defines enemy 293 with a single stat row and a three-way script whose actions all go to a picked
 * target.
 */
#include "enemies/0200/FieldEnemies0200.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 77, 7940, 3200, 15400, 4580, 15400, 160, 0, 100, 760, 150},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img1/Enemy/19_",
    .shadowScale = 60,
    .races = RaceBits(8),
    .elements = {100, 100, 100, 50, 50, 200, 200, 200, 100},
    .ailments = {0, 80, 0, 80, 20, 20, 0},
    .debuffs = {0, 0, 0, 0, 0, 0, 0},
    .drops = {{8, 120}, {526, 480}, {572, 640}},
};

}  // namespace

CEnemy_00293::CEnemy_00293(CBattleManager* battle, int slot, int tier)
    : CFieldEnemy(battle, slot, tier, 293, kRows, kTraits)
{
}

void CEnemy_00293::ChooseAction()
{
    AdvanceTurn();
    const int r = DrawChance();
    // A draw up to 32 uses 20092, 33 to 65 uses 20093, and 66 or above uses 20021; only the first
    // band passes 1 as the second argument.
    if (r <= 32) {
        UseOnPick(20092, 1);
    } else if (r <= 65) {
        UseOnPick(20093, 0);
    } else {
        UseOnPick(20021, 0);
    }
}

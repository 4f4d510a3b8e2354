/*
 * Defines enemy 297 with one stat row and a script that mostly acts on a picked target and
 * sometimes acts on itself.
 */
#include "enemies/0200/FieldEnemies0200.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 80, 19220, 10, 6000, 10, 6000, 188, 0, 100, 960, 160},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img1/Enemy/19_",
    .shadowScale = 60,
    .races = RaceBits(8, 11),
    .elements = {100, 100, 100, 50, 100, 200, 200, 100, 100},
    .ailments = {0, 0, 0, 0, 0, 0, 0},
    .debuffs = {0, 0, 0, 0, 0, 0, 0},
    .drops = {{285, 120}, {523, 540}, {537, 400}, {550, 400}},
};

}  // namespace

CEnemy_00297::CEnemy_00297(CBattleManager* battle, int slot, int tier)
    : CFieldEnemy(battle, slot, tier, 297, kRows, kTraits)
{
}

void CEnemy_00297::ChooseAction()
{
    AdvanceTurn();
    const int r = DrawChance();
    // Draws up to 79 use 20110 with 1 as the second argument; from 80 upward the script uses 20003
    // on itself.
    if (r <= 79) {
        UseOnPick(20110, 1);
    } else {
        UseOnSelf(20003);
    }
}

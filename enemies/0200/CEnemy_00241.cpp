/*
 * Enemy 241 has two stat rows and a four-way turn script. One draw is cut at 24, 49 and 74, and
 * each band leads to a different UseOnPick call.
 */
#include "enemies/0200/FieldEnemies0200.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 56, 4240, 1280, 2240, 1380, 4240, 150, 0, 100, 420, 100},
    {kTierOnly, 10, 130, 19998, 12800, 96000, 14400, 128000, 324, 0, 120, 2588, 1188},
};

// In the debuffs array, only the fifth entry is non-zero.
constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img1/Enemy/13_",
    .shadowScale = 33,
    .races = RaceBits(5, 8, 11),
    .elements = {500, 50, 50, 100, 100, 100, 100, 100, 100},
    .ailments = {0, 50, 50, 0, 30, 0, 50},
    .debuffs = {0, 0, 0, 0, 60, 0, 0},
    .drops = {{216, 110}, {540, 560}, {548, 320}, {509, 480}},
};

}  // namespace

CEnemy_00241::CEnemy_00241(CBattleManager* battle, int slot, int tier)
    : CFieldEnemy(battle, slot, tier, 241, kRows, kTraits)
{
}

void CEnemy_00241::ChooseAction()
{
    AdvanceTurn();
    const int r = DrawChance();
    // Up to 24 uses 20091 with 1, 25 to 49 uses 20010 with 1, 50 to 74 uses 20011 with 0, and 75
    // or more uses 20096 with 1. For example, r = 50 picks 20011.
    if (r <= 24) {
        UseOnPick(20091, 1);
    } else if (r <= 49) {
        UseOnPick(20010, 1);
    } else if (r <= 74) {
        UseOnPick(20011, 0);
    } else {
        UseOnPick(20096, 1);
    }
}

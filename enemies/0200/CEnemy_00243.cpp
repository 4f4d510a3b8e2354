/*
 * Enemy 243 is defined by a single stat row and a three-way script whose bands are cut at 32 and
 * 65.
 */
#include "enemies/0200/FieldEnemies0200.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 65, 5600, 1000, 8000, 1880, 8000, 152, 24, 100, 1560, 456},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img1/Enemy/13_",
    .shadowScale = 56,
    .races = RaceBits(8, 11),
    .elements = {500, 50, 50, 100, 100, 100, 100, 100, 100},
    .ailments = {0, 50, 0, 25, 100, 100, 100},
    .debuffs = {60, 60, 60, 60, 60, 60, 60},
    .drops = {{277, 200}, {526, 1200}, {515, 3000}},
};

}  // namespace

CEnemy_00243::CEnemy_00243(CBattleManager* battle, int slot, int tier)
    : CFieldEnemy(battle, slot, tier, 243, kRows, kTraits)
{
}

void CEnemy_00243::ChooseAction()
{
    AdvanceTurn();
    const int r = DrawChance();
    // Up to 32 uses 20108 with 1, 33 to 65 uses 20096 with 1, and 66 or more uses 20132 with 0.
    // For example, r = 66 falls to 20132.
    if (r <= 32) {
        UseOnPick(20108, 1);
    } else if (r <= 65) {
        UseOnPick(20096, 1);
    } else {
        UseOnPick(20132, 0);
    }
}

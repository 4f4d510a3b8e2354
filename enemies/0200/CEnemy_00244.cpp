/*
 * Enemy 244 starts its table at tier 10, and its tier-11 row repeats every combat stat, changing
 * only level, EXP and money. Its script picks between 20027 and 20010 on one draw.
 */
#include "enemies/0200/FieldEnemies0200.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 10, 134, 62600, 9000, 40000, 18800, 40000, 146, 0, 100, 440, 98},
    {kTierOnly, 11, 305, 62600, 9000, 40000, 18800, 40000, 146, 0, 100, 52395, 10799},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img2/Enemy/13_",
    .shadowScale = 56,
    .races = RaceBits(7),
    .elements = {300, 50, 66, 100, 100, 100, 100, 100, 100},
    .ailments = {0, 0, 0, 100, 0, 0, 80},
    .debuffs = {100, 100, 100, 100, 100, 100, 100},
    .drops = {{306, 120}, {516, 320}, {579, 320}},
};

}  // namespace

CEnemy_00244::CEnemy_00244(CBattleManager* battle, int slot, int tier)
    : CFieldEnemy(battle, slot, tier, 244, kRows, kTraits)
{
}

void CEnemy_00244::ChooseAction()
{
    AdvanceTurn();
    const int r = DrawChance();
    // A draw of 49 or less uses 20027 with 0, and 50 or more uses 20010 with 1.
    if (r <= 49) {
        UseOnPick(20027, 0);
    } else {
        UseOnPick(20010, 1);
    }
}

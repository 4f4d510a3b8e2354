/*
 * Enemy 269 is a single tier-10 row with agility 1920. Its script splits one draw between 20000
 * and 10000.
 */
#include "enemies/0200/FieldEnemies0200.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 10, 149, 54800, 14500, 50000, 100, 50000, 1920, 20, 90, 5280, 1770},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img2/Enemy/16_",
    .shadowScale = 40,
    .races = RaceBits(4, 9),
    .elements = {100, 66, 100, 200, 150, 25, 500, 100, 100},
    .ailments = {0, 0, 0, 0, 0, 0, 88},
    .debuffs = {0, 0, 0, 0, 0, 0, 0},
    .drops = {{296, 98}, {536, 360}, {552, 660}, {563, 560}},
};

}  // namespace

CEnemy_00269::CEnemy_00269(CBattleManager* battle, int slot, int tier)
    : CFieldEnemy(battle, slot, tier, 269, kRows, kTraits)
{
}

void CEnemy_00269::ChooseAction()
{
    AdvanceTurn();
    const int r = DrawChance();
    // A draw of 49 or less uses 20000, and 50 or more uses 10000; both are passed 0 as the second
    // argument.
    if (r <= 49) {
        UseOnPick(20000, 0);
    } else {
        UseOnPick(10000, 0);
    }
}

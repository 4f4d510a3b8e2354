/*
 * Field enemy 106: two stat rows and its traits for CFieldEnemy, and a turn script with three
 * outcomes drawn from one chance value.
 */
#include "enemies/0100/FieldEnemies0100.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 4, 158, 108, 100, 0, 152, 80, 2, 100, 7, 5},
    {kTierOnly, 2, 8, 158, 178, 320, 0, 368, 88, 2, 100, 11, 7},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img1/Enemy/01_",
    .shadowScale = 40,
    .races = RaceBits(3),
    .elements = {50, 80, 100, 150, 100, 100, 100, 125, 100},
    .ailments = {50, 50, 0, 100, 25, 25, 0},
    .debuffs = {100, 0, 100, 100, 100, 100, 100},
    .drops = {{210, 120}, {561, 250}, {518, 250}},
};

}  // namespace

CEnemy_00106::CEnemy_00106(CBattleManager* battle, int slot, int tier)
    : CFieldEnemy(battle, slot, tier, 106, kRows, kTraits)
{
}

void CEnemy_00106::ChooseAction()
{
    const int r = DrawChance();
    // Two cut points split the draw: 44 or less uses 10000, 45 to 89 uses 20000 on a picked
    // target, and 90 or more, say 95, uses 20003 on itself.
    if (r <= 44) {
        UseOnPick(10000, 0);
    } else if (r <= 89) {
        UseOnPick(20000, 0);
    } else {
        UseOnSelf(20003);
    }
}

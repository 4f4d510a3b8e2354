/*
 * Enemy 252 has two stat rows, with magic held at 10 in both. Its script splits one draw between
 * 20098 and 20090.
 */
#include "enemies/0200/FieldEnemies0200.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 63, 9150, 2100, 3800, 10, 3400, 132, 8, 120, 480, 106},
    {kTierOnly, 10, 142, 59999, 12500, 44000, 10, 44000, 380, 8, 120, 3677, 1722},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img1/Enemy/13_",
    .shadowScale = 40,
    .races = RaceBits(2, 9),
    .elements = {100, 100, 100, 100, 100, 50, 300, 100, 100},
    .ailments = {0, 0, 0, 0, 50, 50, 50},
    .debuffs = {0, 0, 0, 0, 0, 0, 0},
    .drops = {{238, 110}, {552, 540}, {558, 540}, {574, 540}},
};

}  // namespace

CEnemy_00252::CEnemy_00252(CBattleManager* battle, int slot, int tier)
    : CFieldEnemy(battle, slot, tier, 252, kRows, kTraits)
{
}

void CEnemy_00252::ChooseAction()
{
    AdvanceTurn();
    const int r = DrawChance();
    // Draws of 74 or less use 20098, and 75 and above use 20090. For example, r = 74 still picks
    // 20098.
    if (r <= 74) {
        UseOnPick(20098, 0);
    } else {
        UseOnPick(20090, 0);
    }
}

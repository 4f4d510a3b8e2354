/*
 * Field enemy 104: a stat table and traits handed with the tier to CFieldEnemy, and a turn script
 * that splits one chance draw between action 10000 on a picked target and action 20001 used on
 * itself.
 */
#include "enemies/0100/FieldEnemies0100.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 3, 188, 88, 100, 48, 100, 100, 2, 88, 36, 4},
    {kTierOnly, 2, 11, 640, 200, 200, 200, 200, 100, 2, 100, 156, 12},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img1/Enemy/01_",
    .shadowScale = 40,
    .races = RaceBits(3),
    .elements = {50, 90, 100, 500, 100, 100, 200, 70, 100},
    .ailments = {50, 50, 50, 50, 10, 50, 25},
    .debuffs = {50, 50, 50, 50, 50, 50, 50},
    .drops = {{231, 200}, {561, 300}, {513, 500}},
};

}  // namespace

CEnemy_00104::CEnemy_00104(CBattleManager* battle, int slot, int tier)
    : CFieldEnemy(battle, slot, tier, 104, kRows, kTraits)
{
}

void CEnemy_00104::ChooseAction()
{
    const int r = DrawChance();
    // A draw of 49 or less, say 30, picks action 10000; a draw of 50 or more falls through to the
    // self action.
    if (r <= 49) {
        UseOnPick(10000, 0);
    } else {
        UseOnSelf(20001);
    }
}

/*
 * Defines field enemy 164 from one stat row and a trait block. The same cut point of 32 applies on
 * every turn, but the higher band's skill changes after turn 1.
 */
#include "enemies/0100/FieldEnemies0100.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 30, 1544, 480, 712, 10, 256, 166, 24, 90, 156, 360},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img1/Enemy/06_",
    .shadowScale = 40,
    .races = RaceBits(1, 7, 8),
    .elements = {100, 320, 100, 80, 160, 80, 100, 80, 100},
    .ailments = {0, 0, 80, 40, 80, 0, 20},
    .debuffs = {0, 0, 0, 0, 0, 0, 0},
    .drops = {{25, 160}, {525, 1440}, {570, 320}, {572, 320}},
};

}  // namespace

CEnemy_00164::CEnemy_00164(CBattleManager* battle, int slot, int tier)
    : CFieldEnemy(battle, slot, tier, 164, kRows, kTraits)
{
}

void CEnemy_00164::ChooseAction()
{
    const int turn = AdvanceTurn();
    const int r = DrawChance();
    // On turn 1, r above 32 uses 20003 on itself instead of targeting a pick.
    if (turn == 1) {
        if (r <= 32) {
            UseOnPick(10000, 0);
        } else {
            UseOnSelf(20003);
        }
    } else {
        // From turn 2 on, r above 32 gives 20028. For example, r = 50 gives UseOnSelf on turn 1
        // and 20028 later.
        if (r <= 32) {
            UseOnPick(10000, 0);
        } else {
            UseOnPick(20028, 0);
        }
    }
}

/*
 * Defines field enemy 150 with two tier rows and a trait block for CFieldEnemy. It picks between
 * the same two skills every turn, with odds that change after the first turn.
 */
#include "enemies/0100/FieldEnemies0100.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 19, 399, 372, 288, 10, 172, 112, 12, 90, 56, 24},
    {kTierFrom, 2, 200, 154400, 44800, 50000, 14800, 15000, 1280, 48, 90, 15844, 3444},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img1/Enemy/05_",
    .shadowScale = 40,
    .races = RaceBits(1, 7),
    .elements = {100, 320, 100, 80, 160, 80, 100, 80, 100},
    .ailments = {30, 0, 80, 20, 80, 0, 20},
    .debuffs = {0, 0, 0, 0, 50, 50, 50},
    .drops = {{257, 100}, {569, 300}, {525, 240}, {557, 360}},
};

}  // namespace

CEnemy_00150::CEnemy_00150(CBattleManager* battle, int slot, int tier)
    : CFieldEnemy(battle, slot, tier, 150, kRows, kTraits)
{
}

void CEnemy_00150::ChooseAction()
{
    const int turn = AdvanceTurn();
    const int r = DrawChance();
    // Both branches pick between 10000 and 20028, but the cut point moves from 84 on turn 1 to 49
    // afterwards. For example, r = 60 gives 10000 on turn 1 and 20028 later.
    if (turn == 1) {
        if (r <= 84) {
            UseOnPick(10000, 0);
        } else {
            UseOnPick(20028, 0);
        }
    } else {
        if (r <= 49) {
            UseOnPick(10000, 0);
        } else {
            UseOnPick(20028, 0);
        }
    }
}

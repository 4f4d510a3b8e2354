/*
 * Defines field enemy 144, whose first turn differs from later ones. The turn counter is advanced
 * and a chance is drawn before any branch, so every turn makes exactly one draw.
 */
#include "enemies/0100/FieldEnemies0100.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 18, 800, 348, 550, 360, 250, 120, 8, 112, 48, 20},
    {kTierOnly, 2, 25, 1420, 450, 1200, 360, 350, 128, 8, 128, 70, 30},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img1/Enemy/04_",
    .shadowScale = 56,
    .races = RaceBits(0, 8, 9),
    .elements = {150, 200, 100, 100, 60, 60, 100, 150, 100},
    .ailments = {0, 24, 0, 24, 72, 24, 24},
    .debuffs = {0, 0, 0, 0, 0, 0, 0},
    .drops = {{258, 80}, {555, 300}, {574, 300}, {520, 120}, {501, 480}},
};

}  // namespace

CEnemy_00144::CEnemy_00144(CBattleManager* battle, int slot, int tier)
    : CFieldEnemy(battle, slot, tier, 144, kRows, kTraits)
{
}

void CEnemy_00144::ChooseAction()
{
    // The value AdvanceTurn returns is what picks the first-turn branch, so it has to be taken
    // before the test below.
    const int turn = AdvanceTurn();
    const int r = DrawChance();
    // On turn 1, r up to 49 uses 20037 on itself and anything higher prepares 20038. The return
    // keeps the later-turn logic from also running.
    if (turn == 1) {
        if (r <= 49) {
            UseOnSelf(20037);
        } else {
            Prepare(20038);
        }
        return;
    }
    // A true result here ends the choice, so the three bands below run only when
    // FollowUpIfPrepared returns false.
    if (FollowUpIfPrepared(20039, 0)) return;
    // The bands are up to 34, 35 to 69, and above 69.
    if (r <= 34) {
        UseOnPick(10000, 0);
    } else if (r <= 69) {
        UseOnPick(20016, 1);
    } else {
        UseOnPick(20028, 0);
    }
}

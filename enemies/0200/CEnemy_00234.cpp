/*
 * Enemy 234 has three stat rows and a script with a special opening turn. On turn 1 it either uses
 * 20037 on itself or calls Prepare(20038). On every later turn, FollowUpIfPrepared(20039) is
 * offered the turn first, and the draw chooses among three moves only when that call returns
 * false.
 */
#include "enemies/0200/FieldEnemies0200.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 54, 7240, 1880, 2400, 1540, 2400, 138, 8, 120, 400, 88},
    {kTierOnly, 2, 61, 8800, 2120, 3200, 1740, 3200, 148, 8, 120, 440, 100},
    {kTierOnly, 10, 141, 68000, 9800, 36000, 20800, 36000, 500, 8, 120, 3550, 1650},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img1/Enemy/13_",
    .shadowScale = 60,
    .races = RaceBits(0, 8, 9),
    .elements = {250, 50, 100, 100, 50, 100, 100, 200, 100},
    .ailments = {30, 30, 30, 30, 30, 30, 30},
    .debuffs = {0, 0, 0, 0, 0, 0, 0},
    .drops = {{263, 150}, {556, 400}, {504, 400}},
};

}  // namespace

CEnemy_00234::CEnemy_00234(CBattleManager* battle, int slot, int tier)
    : CFieldEnemy(battle, slot, tier, 234, kRows, kTraits)
{
}

void CEnemy_00234::ChooseAction()
{
    const int turn = AdvanceTurn();
    const int r = DrawChance();
    if (turn == 1) {
        if (r <= 49) {
            UseOnSelf(20037);
        } else {
            Prepare(20038);
        }
        // Returning here stops turn 1 from reaching FollowUpIfPrepared in the same turn that
        // Prepare was called.
        return;
    }
    if (FollowUpIfPrepared(20039, 0)) return;
    // Draws of 19 or less use 10000, 20 to 69 use 20010 with 1, and 70 and up use 20028. For
    // example, r = 70 lands on 20028.
    if (r <= 19) {
        UseOnPick(10000, 0);
    } else if (r <= 69) {
        UseOnPick(20010, 1);
    } else {
        UseOnPick(20028, 0);
    }
}

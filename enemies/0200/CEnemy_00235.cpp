/*
 * Enemy 235 has the same races and element values as 234, but only two stat rows. Its script calls
 * Prepare(20038) on turn 1 without rolling for it. From turn 2 on, FollowUpIfPrepared(20039) gets
 * the first claim on the turn; otherwise one draw splits between 1321 and 20028.
 */
#include "enemies/0200/FieldEnemies0200.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 61, 14450, 1960, 4000, 800, 4000, 145, 8, 120, 1400, 192},
    {kTierOnly, 2, 69, 18480, 2320, 6800, 900, 6800, 158, 8, 120, 1920, 240},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img1/Enemy/13_",
    .shadowScale = 60,
    .races = RaceBits(0, 8, 9),
    .elements = {250, 50, 100, 100, 50, 100, 100, 200, 100},
    .ailments = {60, 60, 60, 60, 60, 60, 60},
    .debuffs = {0, 0, 0, 0, 0, 0, 0},
    .drops = {{287, 320}, {520, 2000}, {515, 2000}},
};

}  // namespace

CEnemy_00235::CEnemy_00235(CBattleManager* battle, int slot, int tier)
    : CFieldEnemy(battle, slot, tier, 235, kRows, kTraits)
{
}

void CEnemy_00235::ChooseAction()
{
    const int turn = AdvanceTurn();
    // The draw is taken even on turn 1, where the early return below leaves it unused.
    const int r = DrawChance();
    if (turn == 1) {
        Prepare(20038);
        return;
    }
    if (FollowUpIfPrepared(20039, 0)) return;
    if (r <= 49) {
        UseOnPick(1321, 0);
    } else {
        UseOnPick(20028, 0);
    }
}

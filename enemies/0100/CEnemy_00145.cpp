/*
 * Defines field enemy 145 from one stat row and a trait block. Its first turn always prepares
 * 20038, and later turns try a follow-up before falling back to a random choice.
 */
#include "enemies/0100/FieldEnemies0100.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 24, 1440, 400, 900, 400, 450, 124, 8, 128, 280, 88},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img1/Enemy/04_",
    .shadowScale = 50,
    .races = RaceBits(0, 8, 9),
    .elements = {150, 200, 100, 100, 60, 60, 100, 150, 100},
    .ailments = {0, 0, 0, 0, 72, 24, 24},
    .debuffs = {0, 0, 0, 0, 0, 0, 0},
    .drops = {{207, 240}, {520, 320}, {571, 3600}, {502, 1600}},
};

}  // namespace

CEnemy_00145::CEnemy_00145(CBattleManager* battle, int slot, int tier)
    : CFieldEnemy(battle, slot, tier, 145, kRows, kTraits)
{
}

void CEnemy_00145::ChooseAction()
{
    const int turn = AdvanceTurn();
    // The value is drawn even on turn 1, where it is not read, so every turn makes one draw.
    const int r = DrawChance();
    if (turn == 1) {
        // No chance check guards this, unlike enemy 144's first turn, which prepares only when r
        // is above 49.
        Prepare(20038);
        return;
    }
    // When FollowUpIfPrepared returns true, the random bands below are skipped for this turn.
    if (FollowUpIfPrepared(20039, 0)) return;
    if (r <= 34) {
        UseOnPick(10000, 0);
    } else if (r <= 69) {
        UseOnPick(20016, 1);
    } else {
        UseOnPick(20028, 0);
    }
}

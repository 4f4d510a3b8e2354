/*
 * Defines field enemy 183 from one stat row and a trait block. Its first turn always uses 20041,
 * and later turns choose at random.
 */
#include "enemies/0100/FieldEnemies0100.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 27, 5966, 1550, 240, 100, 240, 130, 4, 112, 320, 128},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img1/Enemy/07_",
    .shadowScale = 30,
    .races = RaceBits(6, 12),
    .elements = {100, 50, 200, 100, 100, 50, 200, 100, 100},
    .ailments = {0, 50, 50, 50, 50, 50, 100},
    .debuffs = {60, 60, 60, 60, 60, 60, 60},
    .drops = {{267, 100}, {512, 1200}, {519, 400}},
};

}  // namespace

CEnemy_00183::CEnemy_00183(CBattleManager* battle, int slot, int tier)
    : CFieldEnemy(battle, slot, tier, 183, kRows, kTraits)
{
}

void CEnemy_00183::ChooseAction()
{
    const int turn = AdvanceTurn();
    // Drawn before the branch, so turn 1 also makes a draw even though it does not read it.
    const int r = DrawChance();
    if (turn == 1) {
        UseOnPick(20041, 0);
    } else if (r <= 49) {
        UseOnPick(10000, 0);
    } else {
        UseOnPick(20081, 0);
    }
}

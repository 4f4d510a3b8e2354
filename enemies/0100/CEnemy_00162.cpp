/*
 * Defines field enemy 162 from one stat row and a trait block. Each turn it makes a three-way
 * random choice that ignores the turn count.
 */
#include "enemies/0100/FieldEnemies0100.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 25, 2872, 600, 400, 10, 400, 107, 4, 104, 70, 36},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img1/Enemy/06_",
    .shadowScale = 60,
    .races = RaceBits(4, 7),
    .elements = {300, 300, 70, 100, 100, 100, 100, 100, 100},
    .ailments = {60, 100, 20, 20, 20, 0, 20},
    .debuffs = {0, 0, 0, 0, 0, 0, 0},
    .drops = {{2, 120}, {529, 420}, {569, 420}, {511, 300}},
};

}  // namespace

CEnemy_00162::CEnemy_00162(CBattleManager* battle, int slot, int tier)
    : CFieldEnemy(battle, slot, tier, 162, kRows, kTraits)
{
}

void CEnemy_00162::ChooseAction()
{
    // The turn count is advanced but not used.
    AdvanceTurn();
    const int r = DrawChance();
    // Values up to 19 give 10000, 20 to 65 give 20042, and above 65 give 20043, so the middle band
    // is the widest.
    if (r <= 19) {
        UseOnPick(10000, 0);
    } else if (r <= 65) {
        UseOnPick(20042, 0);
    } else {
        UseOnPick(20043, 0);
    }
}

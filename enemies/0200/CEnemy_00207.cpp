/*
 * Builds field enemy 207, whose single row has tier column 10 and whose picture prefix starts with
 * img2, and chooses between two skills each turn.
 */
#include "enemies/0200/FieldEnemies0200.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 10, 113, 16480, 100, 200000, 12800, 64000, 272, 1, 140, 2200, 1200},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img2/Enemy/10_",
    .shadowScale = 50,
    .races = RaceBits(7, 8),
    .elements = {100, 100, 200, 100, 200, 100, 50, 50, 100},
    .ailments = {100, 0, 100, 0, 0, 0, 100},
    .debuffs = {100, 0, 100, 0, 100, 0, 0},
    .drops = {{303, 100}, {537, 350}, {523, 700}},
};

}  // namespace

CEnemy_00207::CEnemy_00207(CBattleManager* battle, int slot, int tier)
    : CFieldEnemy(battle, slot, tier, 207, kRows, kTraits)
{
}

void CEnemy_00207::ChooseAction()
{
    AdvanceTurn();
    const int r = DrawChance();
    // r up to 59 gives 20015 and r = 60 or above gives 20060, both aimed through UseOnPick with 0.
    if (r <= 59) {
        UseOnPick(20015, 0);
    } else {
        UseOnPick(20060, 0);
    }
}

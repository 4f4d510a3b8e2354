/*
 * Builds field enemy 193, whose single row and traits reach CFieldEnemy through its constructor,
 * and chooses between two skills each turn.
 */
#include "enemies/0100/FieldEnemies0100.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 40, 5240, 888, 1600, 888, 1600, 138, 24, 124, 600, 150},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img1/Enemy/07_",
    .shadowScale = 40,
    .races = RaceBits(0, 3),
    .elements = {66, 500, 66, 500, 500, 500, 500, 100, 100},
    .ailments = {100, 50, 50, 50, 0, 100, 70},
    .debuffs = {0, 0, 0, 0, 0, 0, 0},
    .drops = {{268, 240}, {508, 1440}, {514, 480}},
};

}  // namespace

CEnemy_00193::CEnemy_00193(CBattleManager* battle, int slot, int tier)
    : CFieldEnemy(battle, slot, tier, 193, kRows, kTraits)
{
}

void CEnemy_00193::ChooseAction()
{
    AdvanceTurn();
    const int r = DrawChance();
    // r up to 59 uses 20009 and anything above it uses 20017; AdvanceTurn is still called although
    // its turn number is not used here.
    if (r <= 59) {
        UseOnPick(20009, 0);
    } else {
        UseOnPick(20017, 0);
    }
}

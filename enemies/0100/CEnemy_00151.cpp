/*
 * Defines field enemy 151 from one stat row and a trait block. Each turn it picks one of four
 * skills from a single drawn value.
 */
#include "enemies/0100/FieldEnemies0100.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 19, 1062, 348, 400, 348, 800, 105, 50, 100, 60, 25},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img1/Enemy/05_",
    .shadowScale = 60,
    .races = RaceBits(3, 7),
    .elements = {80, 240, 80, 240, 100, 100, 100, 80, 100},
    .ailments = {72, 72, 20, 0, 20, 20, 0},
    .debuffs = {0, 0, 0, 0, 0, 0, 0},
    .drops = {{9, 150}, {506, 300}, {511, 240}, {545, 320}, {563, 320}},
};

}  // namespace

CEnemy_00151::CEnemy_00151(CBattleManager* battle, int slot, int tier)
    : CFieldEnemy(battle, slot, tier, 151, kRows, kTraits)
{
}

void CEnemy_00151::ChooseAction()
{
    // The turn count is advanced but not read, so the choice below is the same on every turn.
    AdvanceTurn();
    const int r = DrawChance();
    // The bands end at 32, 65 and 83, so the third band, 66 to 83, is narrower than the first two.
    if (r <= 32) {
        UseOnPick(20040, 0);
    } else if (r <= 65) {
        UseOnPick(20009, 0);
    } else if (r <= 83) {
        UseOnPick(20031, 0);
    } else {
        UseOnPick(20036, 0);
    }
}

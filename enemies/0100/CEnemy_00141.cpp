/*
 * Defines field enemy 141 with three tier rows and a trait block for CFieldEnemy. It chooses
 * between two skills on every turn from one drawn value.
 */
#include "enemies/0100/FieldEnemies0100.h"

namespace {

// The rows are tagged tiers 1, 2 and 3 in the second column. The third row's numbers are far
// larger, for example 1019999 HP against 1888.
constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 15, 1888, 360, 120, 148, 120, 89, 0, 110, 40, 10},
    {kTierOnly, 2, 23, 2988, 420, 160, 224, 160, 92, 0, 112, 65, 20},
    {kTierOnly, 3, 196, 1019999, 60000, 320, 38800, 320, 518, 0, 124, 14760, 2160},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img1/Enemy/04_",
    .shadowScale = 50,
    .races = RaceBits(9, 12),
    .elements = {100, 100, 80, 80, 80, 100, 150, 300, 100},
    .ailments = {64, 64, 0, 32, 64, 0, 0},
    .debuffs = {0, 0, 0, 0, 0, 0, 0},
    .drops = {{239, 112}, {547, 350}, {551, 250}, {579, 300}, {529, 250}},
};

}  // namespace

CEnemy_00141::CEnemy_00141(CBattleManager* battle, int slot, int tier)
    : CFieldEnemy(battle, slot, tier, 141, kRows, kTraits)
{
}

void CEnemy_00141::ChooseAction()
{
    // Values up to 65 give 20035, and 66 or more give 20031. No turn counter is read, so every
    // turn uses the same split.
    const int r = DrawChance();
    if (r <= 65) {
        UseOnPick(20035, 0);
    } else {
        UseOnPick(20031, 0);
    }
}

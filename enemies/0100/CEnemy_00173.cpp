/*
 * Defines field enemy 173 from one stat row and a trait block. Each turn it makes a three-way
 * random choice.
 */
#include "enemies/0100/FieldEnemies0100.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 27, 2800, 500, 100, 600, 1440, 104, 4, 100, 85, 35},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img1/Enemy/07_",
    .shadowScale = 40,
    .races = RaceBits(3, 9),
    .elements = {66, 66, 100, 200, 200, 100, 150, 100, 100},
    .ailments = {100, 20, 0, 0, 20, 100, 50},
    .debuffs = {0, 0, 0, 0, 60, 60, 60},
    .drops = {{211, 100}, {561, 320}, {545, 500}, {547, 400}},
};

}  // namespace

CEnemy_00173::CEnemy_00173(CBattleManager* battle, int slot, int tier)
    : CFieldEnemy(battle, slot, tier, 173, kRows, kTraits)
{
}

void CEnemy_00173::ChooseAction()
{
    // The turn count is advanced but not read.
    AdvanceTurn();
    const int r = DrawChance();
    // Values up to 32 give 10000, 33 to 65 give 20016 with second argument 1, and above 65 give
    // 20036.
    if (r <= 32) {
        UseOnPick(10000, 0);
    } else if (r <= 65) {
        UseOnPick(20016, 1);
    } else {
        UseOnPick(20036, 0);
    }
}

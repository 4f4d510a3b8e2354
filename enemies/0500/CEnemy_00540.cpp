/*
 * Field enemy 540: one stat row, its traits and drops, and a script that ignores the turn count
 * and splits each draw into three bands.
 */
#include "enemies/0500/FieldEnemies0500.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 197, 132200, 15400, 132200, 60000, 132200, 400, 0, 150, 17044, 4344},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img3/Enemy/47_",
    .shadowScale = 40,
    .races = RaceBits(5, 8),
    .elements = {1000, 100, 50, 100, 100, 25, 1000, 25, 100},
    .ailments = {0, 0, 0, 40, 100, 100, 100},
    .debuffs = {0, 0, 0, 0, 0, 0, 0},
    .drops = {{348, 240}, {587, 320}, {572, 600}, {527, 600}},
};

}  // namespace

CEnemy_00540::CEnemy_00540(CBattleManager* battle, int slot, int tier)
    : CFieldEnemy(battle, slot, tier, 540, kRows, kTraits)
{
}

void CEnemy_00540::ChooseAction()
{
    AdvanceTurn();
    const int r = DrawChance();
    // Example: a draw of 29 gives 20022, draws of 30 to 69 give 20175, and draws from 70 up give
    // 20065. The last two pass 7 as a third argument.
    if (r <= 29) {
        UseOnPick(20022, 1);
    } else if (r <= 69) {
        UseOnPick(20175, 0, 7);
    } else {
        UseOnPick(20065, 0, 7);
    }
}

/*
 * Field enemy 541: one stat row, traits with every ailment and debuff entry at 0, and a turn
 * script chosen by a single draw with no turn-based case.
 */
#include "enemies/0500/FieldEnemies0500.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 201, 480666, 50000, 40000, 1500, 58000, 799, 4, 128, 18520, 3950},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img3/Enemy/47_",
    .shadowScale = 40,
    .races = RaceBits(3, 9),
    .elements = {66, 100, 100, 200, 100, 66, 150, 66, 100},
    .ailments = {0, 0, 0, 0, 0, 0, 0},
    .debuffs = {0, 0, 0, 0, 0, 0, 0},
    .drops = {{376, 240}, {593, 400}, {554, 540}},
};

}  // namespace

CEnemy_00541::CEnemy_00541(CBattleManager* battle, int slot, int tier)
    : CFieldEnemy(battle, slot, tier, 541, kRows, kTraits)
{
}

void CEnemy_00541::ChooseAction()
{
    AdvanceTurn();
    const int r = DrawChance();
    // Bands: up to 32 gives 20171, 33 to 49 gives 20174, and 50 upward gives 20083.
    if (r <= 32) {
        UseOnPick(20171, 1);
    } else if (r <= 49) {
        UseOnPick(20174, 1);
    } else {
        UseOnPick(20083, 0);
    }
}

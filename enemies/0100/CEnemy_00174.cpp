/*
 * Defines field enemy 174 with two tier rows and a trait block. It picks between two skills on
 * every turn.
 */
#include "enemies/0100/FieldEnemies0100.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 27, 1680, 624, 1000, 240, 1000, 114, 32, 110, 96, 40},
    {kTierOnly, 2, 30, 2200, 624, 1000, 240, 1000, 117, 50, 110, 96, 40},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img1/Enemy/07_",
    .shadowScale = 40,
    .races = RaceBits(3, 12),
    .elements = {70, 100, 100, 200, 200, 100, 100, 100, 100},
    .ailments = {100, 20, 0, 0, 20, 100, 50},
    .debuffs = {30, 30, 30, 30, 30, 30, 30},
    .drops = {{261, 100}, {561, 600}, {562, 100}, {579, 500}},
};

}  // namespace

CEnemy_00174::CEnemy_00174(CBattleManager* battle, int slot, int tier)
    : CFieldEnemy(battle, slot, tier, 174, kRows, kTraits)
{
}

void CEnemy_00174::ChooseAction()
{
    AdvanceTurn();
    const int r = DrawChance();
    // Values up to 49 give 10000, and 50 or more give 20078. The turn count plays no part.
    if (r <= 49) {
        UseOnPick(10000, 0);
    } else {
        UseOnPick(20078, 0);
    }
}

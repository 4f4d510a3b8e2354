/*
 * Defines enemy 298: a single stat row, a traits table and a two-way script weighted toward action
 * 10000.
 */
#include "enemies/0200/FieldEnemies0200.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 84, 10800, 11770, 32000, 10, 32000, 170, 0, 128, 1340, 180},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img1/Enemy/19_",
    .shadowScale = 60,
    .races = RaceBits(1),
    .elements = {100, 100, 100, 100, 50, 50, 100, 300, 100},
    .ailments = {0, 0, 70, 70, 70, 70, 70},
    .debuffs = {70, 70, 70, 70, 0, 70, 70},
    .drops = {{277, 100}, {532, 400}},
};

}  // namespace

CEnemy_00298::CEnemy_00298(CBattleManager* battle, int slot, int tier)
    : CFieldEnemy(battle, slot, tier, 298, kRows, kTraits)
{
}

void CEnemy_00298::ChooseAction()
{
    AdvanceTurn();
    const int r = DrawChance();
    // Draws up to 74 use 10000, and 75 is the first draw that chooses 20090 instead.
    if (r <= 74) {
        UseOnPick(10000, 0);
    } else {
        UseOnPick(20090, 0);
    }
}

/*
 * Builds enemy 233 from two stat rows and its traits. Each turn, one draw is split between 10000
 * and 20096.
 */
#include "enemies/0200/FieldEnemies0200.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 54, 12880, 1612, 2400, 1280, 2400, 128, 8, 100, 390, 80},
    {kTierOnly, 2, 57, 14880, 1800, 3000, 1320, 3000, 135, 8, 100, 420, 88},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img1/Enemy/13_",
    .shadowScale = 40,
    .races = RaceBits(12),
    .elements = {500, 50, 75, 100, 100, 100, 100, 100, 100},
    .ailments = {0, 0, 50, 50, 0, 50, 30},
    .debuffs = {40, 40, 40, 40, 40, 40, 40},
    .drops = {{226, 90}, {539, 640}, {580, 400}},
};

}  // namespace

CEnemy_00233::CEnemy_00233(CBattleManager* battle, int slot, int tier)
    : CFieldEnemy(battle, slot, tier, 233, kRows, kTraits)
{
}

void CEnemy_00233::ChooseAction()
{
    AdvanceTurn();
    const int r = DrawChance();
    // The cut-off is 83: a draw of 83 still goes to 10000, while 84 or more goes to 20096. 20096
    // is the only move in this script called with 1 as the second UseOnPick argument.
    if (r <= 83) {
        UseOnPick(10000, 0);
    } else {
        UseOnPick(20096, 1);
    }
}

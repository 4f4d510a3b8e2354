/*
 * Field enemy 110, one stat row for tiers up to 1 and its traits, with a turn script choosing
 * between two actions on one chance draw.
 */
#include "enemies/0100/FieldEnemies0100.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 9, 348, 180, 240, 132, 240, 90, 4, 100, 15, 12},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img1/Enemy/02_",
    .shadowScale = 30,
    .races = RaceBits(6, 8),
    .elements = {100, 75, 75, 300, 100, 100, 100, 200, 100},
    .ailments = {80, 40, 0, 20, 20, 20, 0},
    .debuffs = {0, 100, 0, 100, 0, 0, 0},
    .drops = {{210, 160}, {567, 240}, {571, 240}, {522, 320}},
};

}  // namespace

CEnemy_00110::CEnemy_00110(CBattleManager* battle, int slot, int tier)
    : CFieldEnemy(battle, slot, tier, 110, kRows, kTraits)
{
}

void CEnemy_00110::ChooseAction()
{
    const int r = DrawChance();
    // A draw of 39 or less uses 10000; 40 and up use 20002, the action 105 also uses, here with 0
    // in place of 105's 3.
    if (r <= 39) {
        UseOnPick(10000, 0);
    } else {
        UseOnPick(20002, 0);
    }
}

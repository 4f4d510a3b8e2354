#include "enemies/0200/FieldEnemies0200.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 10, 148, 96600, 24000, 200000, 1000, 80000, 560, 9, 120, 4450, 1888},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img2/Enemy/16_",
    .shadowScale = 50,
    .races = RaceBits(7, 8),
    .elements = {100, 100, 50, 100, 100, 50, 300, 200, 100},
    .ailments = {100, 40, 0, 80, 0, 80, 40},
    .debuffs = {0, 0, 0, 0, 0, 0, 0},
    .drops = {{310, 120}, {572, 400}, {533, 400}},
};

}  // namespace

CEnemy_00267::CEnemy_00267(CBattleManager* battle, int slot, int tier)
    : CFieldEnemy(battle, slot, tier, 267, kRows, kTraits)
{
}

void CEnemy_00267::ChooseAction()
{
    AdvanceTurn();
    DrawChance();  // drawn every turn, though this script does not look at it
    UseOnPick(20100, 0);
}

#include "enemies/0200/FieldEnemies0200.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 52, 4120, 1880, 8000, 10, 2400, 70, 0, 92, 348, 80},
    {kTierOnly, 2, 56, 4880, 1580, 9600, 10, 3000, 76, 0, 92, 408, 92},
    {kTierOnly, 10, 136, 18844, 30000, 94000, 10, 94000, 200, 0, 92, 3300, 1380},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img1/Enemy/13_",
    .shadowScale = 66,
    .races = RaceBits(4, 7, 8),
    .elements = {300, 50, 100, 100, 100, 100, 80, 200, 100},
    .ailments = {0, 40, 0, 40, 40, 0, 40},
    .debuffs = {0, 0, 0, 0, 0, 0, 0},
    .drops = {{518, 550}, {569, 550}, {570, 440}, {271, 100}, {572, 440}},
};

}  // namespace

CEnemy_00230::CEnemy_00230(CBattleManager* battle, int slot, int tier)
    : CFieldEnemy(battle, slot, tier, 230, kRows, kTraits)
{
}

void CEnemy_00230::ChooseAction()
{
    AdvanceTurn();
    DrawChance();  // drawn every turn, though this script does not look at it
    UseOnPick(20131, 0);
}

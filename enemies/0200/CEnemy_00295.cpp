#include "enemies/0200/FieldEnemies0200.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 83, 14800, 4000, 8800, 10, 3200, 578, 20, 90, 940, 154},
    {kTierOnly, 2, 209, 172000, 33333, 88000, 10, 60000, 4400, 20, 85, 17999, 5000},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img1/Enemy/19_",
    .shadowScale = 50,
    .races = RaceBits(1, 8),
    .elements = {100, 200, 300, 60, 60, 100, 150, 150, 100},
    .ailments = {0, 0, 0, 0, 0, 0, 0},
    .debuffs = {0, 0, 0, 0, 0, 0, 0},
    .drops = {{289, 120}, {518, 600}, {540, 600}, {505, 600}},
};

}  // namespace

CEnemy_00295::CEnemy_00295(CBattleManager* battle, int slot, int tier)
    : CFieldEnemy(battle, slot, tier, 295, kRows, kTraits)
{
}

void CEnemy_00295::ChooseAction()
{
    AdvanceTurn();
    DrawChance();  // drawn every turn, though this script does not look at it
    UseOnPick(10000, 0);
}

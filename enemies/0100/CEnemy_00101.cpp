#include "enemies/0100/FieldEnemies0100.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 1, 88, 78, 36, 0, 72, 80, 4, 100, 4, 4},
    {kTierOnly, 2, 6, 256, 132, 80, 0, 128, 94, 4, 100, 7, 6},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img1/Enemy/01_",
    .shadowScale = 50,
    .races = RaceBits(5, 12),
    .elements = {66, 100, 100, 100, 100, 100, 66, 100, 100},
    .ailments = {10, 10, 10, 10, 10, 10, 10},
    .debuffs = {10, 10, 10, 10, 10, 10, 10},
    .drops = {{201, 200}, {579, 320}},
};

}  // namespace

CEnemy_00101::CEnemy_00101(CBattleManager* battle, int slot, int tier)
    : CFieldEnemy(battle, slot, tier, 101, kRows, kTraits)
{
}

void CEnemy_00101::ChooseAction()
{
    DrawChance();  // drawn every turn, though this script does not look at it
    UseOnPick(10000, 0);
}

#include "enemies/0100/FieldEnemies0100.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 15, 480, 200, 200, 288, 560, 103, 0, 110, 36, 18},
    {kTierOnly, 2, 19, 648, 200, 320, 366, 1280, 105, 0, 110, 50, 30},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img1/Enemy/04_",
    .shadowScale = 40,
    .races = RaceBits(2, 7, 11),
    .elements = {100, 300, 100, 66, 100, 150, 66, 150, 100},
    .ailments = {40, 40, 40, 0, 40, 0, 48},
    .debuffs = {20, 20, 20, 20, 20, 20, 20},
    .drops = {{227, 120}, {541, 360}, {577, 360}, {559, 300}},
};

}  // namespace

CEnemy_00140::CEnemy_00140(CBattleManager* battle, int slot, int tier)
    : CFieldEnemy(battle, slot, tier, 140, kRows, kTraits)
{
}

void CEnemy_00140::ChooseAction()
{
    DrawChance();  // drawn every turn, though this script does not look at it
    UseOnPick(20008, 0);
}

#include "enemies/0200/FieldEnemies0200.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 74, 15000, 3880, 4000, 3880, 4000, 222, 8, 112, 724, 132},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img1/Enemy/19_",
    .shadowScale = 45,
    .races = RaceBits(8, 11),
    .elements = {100, 100, 100, 60, 60, 250, 250, 100, 100},
    .ailments = {0, 0, 40, 80, 40, 40, 40},
    .debuffs = {40, 40, 40, 40, 40, 40, 40},
    .drops = {{282, 100}, {538, 320}, {550, 600}, {516, 500}},
};

}  // namespace

CEnemy_00290::CEnemy_00290(CBattleManager* battle, int slot, int tier)
    : CFieldEnemy(battle, slot, tier, 290, kRows, kTraits)
{
}

void CEnemy_00290::ChooseAction()
{
    AdvanceTurn();
    DrawChance();  // drawn every turn, though this script does not look at it
    UseOnPick(20092, 1);
}

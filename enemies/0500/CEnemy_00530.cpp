#include "enemies/0500/FieldEnemies0500.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 178, 25600, 3333, 160000, 66666, 240000, 399, 0, 150, 10155, 2799},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img3/Enemy/48_",
    .shadowScale = 40,
    .races = RaceBits(8),
    .elements = {1000, 150, 50, 100, 1000, 80, 100, 50, 100},
    .ailments = {0, 0, 0, 0, 100, 80, 66},
    .debuffs = {100, 0, 100, 0, 100, 0, 0},
    .drops = {{361, 180}, {587, 550}},
};

}  // namespace

CEnemy_00530::CEnemy_00530(CBattleManager* battle, int slot, int tier)
    : CFieldEnemy(battle, slot, tier, 530, kRows, kTraits)
{
}

void CEnemy_00530::ChooseAction()
{
    AdvanceTurn();
    DrawChance();  // drawn every turn, though this script does not look at it
    UseOnPick(20092, 1);
}

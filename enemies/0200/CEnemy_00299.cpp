#include "enemies/0200/FieldEnemies0200.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 84, 55200, 5550, 1000, 10, 1000, 118, 0, 100, 1200, 200},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img1/Enemy/19_",
    .shadowScale = 60,
    .races = RaceBits(1),
    .elements = {200, 200, 50, 50, 100, 100, 100, 100, 100},
    .ailments = {0, 70, 70, 0, 70, 70, 70},
    .debuffs = {70, 70, 70, 70, 0, 70, 70},
    .drops = {{283, 180}, {521, 700}, {554, 800}},
};

}  // namespace

CEnemy_00299::CEnemy_00299(CBattleManager* battle, int slot, int tier)
    : CFieldEnemy(battle, slot, tier, 299, kRows, kTraits)
{
}

void CEnemy_00299::ChooseAction()
{
    AdvanceTurn();
    DrawChance();  // drawn every turn, though this script does not look at it
    UseOnPick(20131, 0);
}

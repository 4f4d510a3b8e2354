#include "enemies/0100/FieldEnemies0100.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 27, 3866, 650, 240, 100, 240, 112, 10, 112, 85, 35},
    {kTierOnly, 10, 123, 69800, 20000, 10000, 20000, 40000, 450, 10, 112, 2870, 970},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img1/Enemy/07_",
    .shadowScale = 30,
    .races = RaceBits(6, 12),
    .elements = {100, 50, 200, 100, 100, 50, 200, 100, 100},
    .ailments = {0, 50, 50, 50, 0, 0, 50},
    .debuffs = {40, 40, 40, 40, 40, 40, 40},
    .drops = {{219, 150}, {529, 400}, {530, 400}, {511, 300}},
};

}  // namespace

CEnemy_00172::CEnemy_00172(CBattleManager* battle, int slot, int tier)
    : CFieldEnemy(battle, slot, tier, 172, kRows, kTraits)
{
}

void CEnemy_00172::ChooseAction()
{
    AdvanceTurn();
    DrawChance();  // drawn every turn, though this script does not look at it
    UseOnSelf(20079);
}

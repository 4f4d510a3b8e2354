#include "enemies/0200/FieldEnemies0200.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 10, 145, 60000, 1800, 32000, 11800, 32000, 1580, 1, 100, 3720, 1960},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img2/Enemy/13_",
    .shadowScale = 40,
    .races = RaceBits(2, 12),
    .elements = {1000, 25, 200, 50, 50, 200, 50, 100, 100},
    .ailments = {100, 0, 0, 0, 60, 100, 0},
    .debuffs = {0, 0, 0, 0, 0, 0, 0},
    .drops = {{311, 100}, {544, 500}, {578, 300}},
};

}  // namespace

CEnemy_00254::CEnemy_00254(CBattleManager* battle, int slot, int tier)
    : CFieldEnemy(battle, slot, tier, 254, kRows, kTraits)
{
}

void CEnemy_00254::ChooseAction()
{
    AdvanceTurn();
    DrawChance();  // drawn every turn, though this script does not look at it
    UseOnPick(20011, 0);
}

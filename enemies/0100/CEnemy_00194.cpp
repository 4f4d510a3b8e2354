#include "enemies/0100/FieldEnemies0100.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 10, 120, 20000, 20000, 1000000, 100, 1000000, 200, 1, 100, 2888, 999},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img2/Enemy/07_",
    .shadowScale = 40,
    .races = RaceBits(3, 8),
    .elements = {25, 100, 50, 500, 100, 100, 50, 500, 100},
    .ailments = {0, 100, 100, 0, 100, 100, 100},
    .debuffs = {0, 0, 0, 0, 0, 0, 0},
    .drops = {{287, 240}, {505, 240}, {515, 360}},
};

}  // namespace

CEnemy_00194::CEnemy_00194(CBattleManager* battle, int slot, int tier)
    : CFieldEnemy(battle, slot, tier, 194, kRows, kTraits)
{
}

void CEnemy_00194::ChooseAction()
{
    AdvanceTurn();
    DrawChance();  // drawn every turn, though this script does not look at it
    UseOnPick(20000, 0);
}

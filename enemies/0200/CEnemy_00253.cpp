#include "enemies/0200/FieldEnemies0200.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 10, 145, 178000, 12800, 8000, 10, 8000, 409, 1, 100, 3999, 1599},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img2/Enemy/13_",
    .shadowScale = 40,
    .races = RaceBits(2, 12),
    .elements = {300, 50, 100, 200, 50, 100, 100, 100, 100},
    .ailments = {0, 50, 30, 0, 30, 0, 50},
    .debuffs = {0, 0, 0, 0, 0, 0, 0},
    .drops = {{302, 110}, {527, 330}},
};

}  // namespace

CEnemy_00253::CEnemy_00253(CBattleManager* battle, int slot, int tier)
    : CFieldEnemy(battle, slot, tier, 253, kRows, kTraits)
{
}

void CEnemy_00253::ChooseAction()
{
    AdvanceTurn();
    DrawChance();  // drawn every turn, though this script does not look at it
    UseOnPick(20095, 0);
}

#include "enemies/0100/FieldEnemies0100.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 24, 655, 890, 1680, 10, 1680, 70, 0, 100, 72, 20},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img1/Enemy/06_",
    .shadowScale = 40,
    .races = RaceBits(8, 9, 12),
    .elements = {100, 200, 200, 60, 100, 60, 100, 200, 100},
    .ailments = {0, 0, 20, 20, 40, 100, 0},
    .debuffs = {0, 0, 0, 0, 0, 0, 0},
    .drops = {{502, 300}, {529, 360}, {518, 500}, {211, 100}, {571, 400}},
};

}  // namespace

CEnemy_00160::CEnemy_00160(CBattleManager* battle, int slot, int tier)
    : CFieldEnemy(battle, slot, tier, 160, kRows, kTraits)
{
}

void CEnemy_00160::ChooseAction()
{
    AdvanceTurn();
    DrawChance();  // drawn every turn, though this script does not look at it
    UseOnPick(10000, 0);
}

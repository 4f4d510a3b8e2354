#include "enemies/0100/FieldEnemies0100.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 7, 432, 172, 160, 10, 16, 82, 0, 88, 11, 8},
    {kTierOnly, 2, 223, 396600, 76660, 166000, 10, 32280, 1000, 0, 88, 13660, 2660},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img1/Enemy/02_",
    .shadowScale = 40,
    .races = RaceBits(1, 3, 9),
    .elements = {50, 100, 100, 300, 100, 75, 200, 100, 100},
    .ailments = {50, 50, 0, 30, 100, 100, 0},
    .debuffs = {20, 20, 20, 20, 0, 0, 0},
    .drops = {{249, 80}, {551, 240}, {557, 300}, {561, 240}},
};

}  // namespace

CEnemy_00108::CEnemy_00108(CBattleManager* battle, int slot, int tier)
    : CFieldEnemy(battle, slot, tier, 108, kRows, kTraits)
{
}

void CEnemy_00108::ChooseAction()
{
    DrawChance();  // drawn every turn, though this script does not look at it
    UseOnPick(10000, 0);
}

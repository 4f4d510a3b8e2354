#include "enemies/0100/FieldEnemies0100.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 2, 112, 90, 48, 0, 84, 88, 4, 100, 5, 5},
    {kTierOnly, 2, 10, 588, 234, 160, 0, 240, 96, 4, 112, 20, 9},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img1/Enemy/01_",
    .shadowScale = 66,
    .races = RaceBits(5, 12),
    .elements = {66, 100, 100, 100, 100, 100, 66, 100, 100},
    .ailments = {10, 10, 10, 10, 10, 10, 10},
    .debuffs = {10, 10, 10, 10, 10, 10, 10},
    .drops = {{202, 120}, {579, 240}, {501, 240}},
};

}  // namespace

CEnemy_00102::CEnemy_00102(CBattleManager* battle, int slot, int tier)
    : CFieldEnemy(battle, slot, tier, 102, kRows, kTraits)
{
}

// The one script here that takes no chance at all: it attacks every turn.
void CEnemy_00102::ChooseAction()
{
    UseOnPick(10000, 0);
}

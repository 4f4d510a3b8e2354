#include "enemies/0100/FieldEnemies0100.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 22, 950, 560, 1800, 10, 1800, 85, 0, 105, 48, 188},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img1/Enemy/05_",
    .shadowScale = 60,
    .races = RaceBits(7, 8),
    .elements = {200, 200, 100, 60, 100, 100, 60, 150, 100},
    .ailments = {100, 50, 50, 100, 0, 0, 0},
    .debuffs = {0, 0, 0, 0, 0, 0, 0},
    .drops = {{256, 240}, {549, 2000}, {526, 800}, {513, 1200}, {514, 480}},
};

}  // namespace

CEnemy_00153::CEnemy_00153(CBattleManager* battle, int slot, int tier)
    : CFieldEnemy(battle, slot, tier, 153, kRows, kTraits)
{
}

void CEnemy_00153::ChooseAction()
{
    AdvanceTurn();
    DrawChance();  // drawn every turn, though this script does not look at it
    UseOnPick(10000, 0);
}

#include "enemies/0200/FieldEnemies0200.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 67, 8000, 2000, 7200, 2000, 7200, 150, 10, 110, 556, 120},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img1/Enemy/16_",
    .shadowScale = 50,
    .races = RaceBits(2),
    .elements = {250, 250, 250, 250, 100, 24, 500, 250, 100},
    .ailments = {50, 50, 50, 50, 50, 50, 50},
    .debuffs = {50, 50, 50, 550, 50, 50, 50},
    .drops = {{264, 160}, {531, 480}, {542, 480}, {560, 480}},
};

}  // namespace

CEnemy_00265::CEnemy_00265(CBattleManager* battle, int slot, int tier)
    : CFieldEnemy(battle, slot, tier, 265, kRows, kTraits)
{
}

void CEnemy_00265::ChooseAction()
{
    AdvanceTurn();
    DrawChance();  // drawn every turn, though this script does not look at it
    UseOnPick(20108, 1);
}

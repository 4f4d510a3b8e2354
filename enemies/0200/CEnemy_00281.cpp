#include "enemies/0200/FieldEnemies0200.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 71, 14400, 640, 4000, 3320, 8000, 178, 4, 100, 680, 120},
    {kTierOnly, 2, 75, 17200, 640, 4000, 3720, 11200, 184, 4, 100, 744, 144},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img1/Enemy/16_",
    .shadowScale = 50,
    .races = RaceBits(2, 11),
    .elements = {100, 200, 60, 100, 100, 40, 500, 100, 100},
    .ailments = {40, 40, 40, 40, 40, 40, 40},
    .debuffs = {80, 80, 80, 80, 80, 80, 80},
    .drops = {{248, 120}, {533, 400}, {552, 500}, {578, 500}},
};

}  // namespace

CEnemy_00281::CEnemy_00281(CBattleManager* battle, int slot, int tier)
    : CFieldEnemy(battle, slot, tier, 281, kRows, kTraits)
{
}

void CEnemy_00281::ChooseAction()
{
    AdvanceTurn();
    DrawChance();  // drawn every turn, though this script does not look at it
    UseOnPick(20102, 1);
}

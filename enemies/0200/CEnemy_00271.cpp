#include "enemies/0200/FieldEnemies0200.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 68, 9800, 6000, 26000, 10, 1300, 156, 2, 100, 604, 120},
    {kTierFrom, 2, 174, 166999, 26999, 75000, 10, 15000, 3200, 8, 100, 6432, 1322},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img1/Enemy/16_",
    .shadowScale = 50,
    .races = RaceBits(1, 9),
    .elements = {100, 100, 100, 100, 50, 50, 200, 200, 100},
    .ailments = {0, 0, 0, 0, 40, 40, 40},
    .debuffs = {40, 40, 40, 40, 40, 40, 40},
    .drops = {{270, 120}, {558, 500}, {574, 500}, {511, 500}},
};

}  // namespace

CEnemy_00271::CEnemy_00271(CBattleManager* battle, int slot, int tier)
    : CFieldEnemy(battle, slot, tier, 271, kRows, kTraits)
{
}

void CEnemy_00271::ChooseAction()
{
    AdvanceTurn();
    DrawChance();  // drawn every turn, though this script does not look at it
    UseOnPick(20076, 3);
}

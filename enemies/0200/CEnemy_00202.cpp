#include "enemies/0200/FieldEnemies0200.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 39, 5250, 160, 400, 1100, 4000, 118, 10, 100, 210, 62},
    {kTierOnly, 2, 44, 5950, 160, 1000, 1360, 4400, 126, 10, 100, 250, 62},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img1/Enemy/10_",
    .shadowScale = 40,
    .races = RaceBits(8, 11),
    .elements = {100, 100, 500, 50, 70, 100, 100, 150, 100},
    .ailments = {100, 50, 0, 50, 100, 0, 30},
    .debuffs = {0, 0, 100, 100, 0, 0, 0},
    .drops = {{211, 100}, {527, 320}, {502, 500}, {544, 500}},
};

}  // namespace

CEnemy_00202::CEnemy_00202(CBattleManager* battle, int slot, int tier)
    : CFieldEnemy(battle, slot, tier, 202, kRows, kTraits)
{
}

void CEnemy_00202::ChooseAction()
{
    AdvanceTurn();
    DrawChance();  // drawn every turn, though this script does not look at it
    UseOnPick(20014, 1);
}

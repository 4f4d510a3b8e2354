#include "enemies/2000/ShadowForms2000.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 172, 3312000, 56000, 88000, 7660, 8800, 298, 2, 130, 126600, 18800},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img3/Enemy/0C26_",
    .shadowScale = 40,
    .races = RaceBits(2, 9),
    .elements = {144, 72, 144, 72, 144, 72, 72, 144, 100},
    .ailments = {50, 200, 0, 0, 80, 10, 500},
    .debuffs = {75, 75, 75, 75, 50, 70, 70},
};

}  // namespace

CEnemy_2026::CEnemy_2026(CBattleManager* battle, int slot, int tier)
    : CBossEnemy(battle, slot, tier, 2026, kRows, kTraits)
{
}

void CEnemy_2026::ChooseAction()
{
    DrawChance();  // every turn draws, though this one reads nothing of it
    AdvanceTurn();
    Use(626, 0);
}

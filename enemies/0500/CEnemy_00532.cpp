#include "enemies/0500/FieldEnemies0500.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 229, 1788600, 80000, 6400, 1000, 6400, 238, 0, 66, 46333, 8777},
    {kTierOnly, 2, 310, 8877600, 200000, 6400, 1000, 6400, 339, 0, 66, 249880, 39880},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img3/Enemy/48_",
    .shadowScale = 80,
    .races = RaceBits(2),
    .elements = {80, 120, 50, 100, 150, 50, 500, 250, 100},
    .ailments = {0, 100, 0, 100, 200, 0, 154},
    .debuffs = {0, 0, 0, 0, 50, 0, 0},
    .drops = {{44, 320}, {323, 320}, {585, 320}, {594, 160}},
};

}  // namespace

CEnemy_00532::CEnemy_00532(CBattleManager* battle, int slot, int tier)
    : CFieldEnemy(battle, slot, tier, 532, kRows, kTraits)
{
}

void CEnemy_00532::ChooseAction()
{
    AdvanceTurn();
    DrawChance();  // drawn every turn, though this script does not look at it
    UseOnPick(20131, 0);
}

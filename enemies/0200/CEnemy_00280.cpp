/*
 * Defines enemy 280 with two stat rows, a traits table and a two-way script whose actions both go
 * to a picked target.
 */
#include "enemies/0200/FieldEnemies0200.h"

namespace {

// The first row is tested with kTierUpTo at tier 1 and the second with kTierOnly at tier 2, so the
// two rows use different tests.
constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 71, 4800, 3200, 100, 3200, 100, 180, 100, 144, 648, 134},
    {kTierOnly, 2, 74, 7800, 4000, 100, 4000, 100, 200, 100, 144, 748, 152},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img1/Enemy/16_",
    .shadowScale = 40,
    .races = RaceBits(0, 2),
    .elements = {100, 100, 100, 60, 100, 60, 200, 200, 100},
    .ailments = {0, 0, 0, 100, 50, 100, 100},
    .debuffs = {0, 0, 0, 0, 0, 0, 0},
    .drops = {{220, 180}, {534, 400}, {556, 500}, {505, 400}},
};

}  // namespace

CEnemy_00280::CEnemy_00280(CBattleManager* battle, int slot, int tier)
    : CFieldEnemy(battle, slot, tier, 280, kRows, kTraits)
{
}

void CEnemy_00280::ChooseAction()
{
    AdvanceTurn();
    const int r = DrawChance();
    // Draws up to 65 use 20086, and 66 and above use 20098.
    if (r <= 65) {
        UseOnPick(20086, 0);
    } else {
        UseOnPick(20098, 0);
    }
}

/*
 * Field enemy 105, with stat rows for tiers up to 1, tier 2 and tier 3, its traits, and a turn
 * script that chooses between two actions on one chance draw.
 */
#include "enemies/0100/FieldEnemies0100.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 4, 90, 96, 16, 0, 32, 105, 4, 100, 6, 3},
    {kTierOnly, 2, 12, 299, 264, 60, 0, 120, 108, 4, 100, 28, 14},
    {kTierOnly, 3, 203, 106000, 45000, 6400, 0, 12800, 1580, 24, 100, 14998, 2922},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img1/Enemy/01_",
    .shadowScale = 40,
    .races = RaceBits(5, 6),
    .elements = {80, 60, 60, 100, 100, 100, 100, 100, 100},
    .ailments = {60, 30, 0, 10, 0, 100, 0},
    .debuffs = {0, 0, 0, 0, 100, 100, 100},
    .drops = {{205, 160}, {567, 360}},
};

}  // namespace

CEnemy_00105::CEnemy_00105(CBattleManager* battle, int slot, int tier)
    : CFieldEnemy(battle, slot, tier, 105, kRows, kTraits)
{
}

void CEnemy_00105::ChooseAction()
{
    const int r = DrawChance();
    if (r <= 59) {
        // Both branches pass 3 as UseOnPick's second argument where most scripts here pass 0; a
        // draw of 59 or less uses 10000, and 60 or more uses 20002.
        UseOnPick(10000, 3);
    } else {
        UseOnPick(20002, 3);
    }
}

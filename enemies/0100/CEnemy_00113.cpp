/*
 * Field enemy 113, with stat rows for tiers up to 1, tier 10 and tier 11 and its traits, and a
 * turn script choosing between two actions on one chance draw.
 */
#include "enemies/0100/FieldEnemies0100.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 12, 256, 200, 1, 200, 1, 106, 40, 120, 25, 12},
    {kTierOnly, 10, 147, 37777, 14400, 1, 2400, 1, 877, 77, 240, 4444, 2222},
    {kTierOnly, 11, 204, 99999, 25999, 1, 6400, 1, 1540, 128, 240, 15999, 2444},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img1/Enemy/03_",
    .shadowScale = 10,
    .races = RaceBits(2, 9),
    .elements = {100, 100, 75, 100, 100, 50, 250, 100, 100},
    .ailments = {0, 50, 100, 0, 0, 0, 50},
    .debuffs = {30, 60, 30, 60, 0, 0, 0},
    .drops = {{222, 100}, {559, 320}, {573, 320}, {511, 320}},
};

}  // namespace

CEnemy_00113::CEnemy_00113(CBattleManager* battle, int slot, int tier)
    : CFieldEnemy(battle, slot, tier, 113, kRows, kTraits)
{
}

void CEnemy_00113::ChooseAction()
{
    const int r = DrawChance();
    // Draws of 65 or less use 20033, so the skill gets the larger share; only 66 and above, such
    // as 70, fall back to 10000.
    if (r <= 65) {
        UseOnPick(20033, 0);
    } else {
        UseOnPick(10000, 0);
    }
}

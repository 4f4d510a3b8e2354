/*
 * Field enemy 514 has stat rows for tiers 1 and 2, with the tier-2 row far stronger, and it picks
 * between two skills each turn from one draw.
 */
#include "enemies/0500/FieldEnemies0500.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 218, 899999, 77000, 35400, 77000, 35400, 400, 0, 150, 34966, 8888},
    {kTierOnly, 2, 318, 2599999, 180000, 99400, 180000, 99400, 1222, 0, 150, 256665, 49330},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img3/Enemy/50_",
    .shadowScale = 80,
    .races = RaceBits(8, 9),
    .elements = {50, 100, 200, 200, 200, 66, 100, 66, 100},
    .ailments = {100, 100, 0, 50, 0, 0, 128},
    .debuffs = {0, 0, 0, 0, 0, 0, 0},
    .drops = {{374, 300}, {382, 100}, {585, 400}, {583, 480}},
};

}  // namespace

CEnemy_00514::CEnemy_00514(CBattleManager* battle, int slot, int tier)
    : CFieldEnemy(battle, slot, tier, 514, kRows, kTraits)
{
}

void CEnemy_00514::ChooseAction()
{
    AdvanceTurn();
    const int r = DrawChance();
    // Draws up to 69 use 20046 with second argument 0. Anything above, say 85, uses 20102 with 1
    // instead.
    if (r <= 69) {
        UseOnPick(20046, 0);
    } else {
        UseOnPick(20102, 1);
    }
}

/*
 * Builds field enemy 203, with rows whose tier columns are 1 and 2, and each turn chooses one of
 * two skills from a chance draw.
 */
#include "enemies/0200/FieldEnemies0200.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 39, 2899, 1244, 5000, 1044, 1800, 76, 0, 100, 226, 60},
    {kTierOnly, 2, 45, 3899, 1544, 7000, 1244, 2400, 80, 0, 112, 288, 70},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img1/Enemy/10_",
    .shadowScale = 80,
    .races = RaceBits(6),
    .elements = {200, 100, 300, 66, 100, 70, 100, 100, 100},
    .ailments = {50, 50, 50, 0, 0, 0, 0},
    .debuffs = {0, 0, 0, 0, 0, 0, 0},
    .drops = {{262, 100}, {554, 100}, {567, 600}, {571, 500}},
};

}  // namespace

CEnemy_00203::CEnemy_00203(CBattleManager* battle, int slot, int tier)
    : CFieldEnemy(battle, slot, tier, 203, kRows, kTraits)
{
}

void CEnemy_00203::ChooseAction()
{
    AdvanceTurn();
    const int r = DrawChance();
    // The 20042 band ends at 39, so r = 39 still uses it and r = 40 moves to 20084; the turn
    // number from AdvanceTurn is not used.
    if (r <= 39) {
        UseOnPick(20042, 0);
    } else {
        UseOnPick(20084, 0);
    }
}

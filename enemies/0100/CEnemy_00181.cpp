/*
 * Defines field enemy 181 with three tier rows and a trait block for CFieldEnemy. Each turn it
 * makes an uneven three-way random choice.
 */
#include "enemies/0100/FieldEnemies0100.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 30, 3400, 800, 1660, 322, 1660, 98, 0, 120, 106, 42},
    {kTierOnly, 2, 33, 4120, 880, 1880, 322, 1880, 100, 0, 120, 116, 48},
    {kTierOnly, 10, 116, 45400, 12000, 30000, 1200, 30000, 380, 0, 120, 2550, 720},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img1/Enemy/07_",
    .shadowScale = 50,
    .races = RaceBits(1, 3),
    .elements = {80, 100, 100, 200, 60, 50, 200, 100, 100},
    .ailments = {0, 0, 100, 0, 100, 0, 0},
    .debuffs = {70, 0, 70, 0, 0, 0, 0},
    .drops = {{246, 110}, {202, 100}, {557, 500}},
};

}  // namespace

CEnemy_00181::CEnemy_00181(CBattleManager* battle, int slot, int tier)
    : CFieldEnemy(battle, slot, tier, 181, kRows, kTraits)
{
}

void CEnemy_00181::ChooseAction()
{
    // The turn count is advanced but not used.
    AdvanceTurn();
    const int r = DrawChance();
    // Values up to 49 give 10000, 50 to 74 give 20076, and 75 or more give 20047, so the first
    // band is as wide as the other two together.
    if (r <= 49) {
        UseOnPick(10000, 0);
    } else if (r <= 74) {
        UseOnPick(20076, 0);
    } else {
        UseOnPick(20047, 0);
    }
}

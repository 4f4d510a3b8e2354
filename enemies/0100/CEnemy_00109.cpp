/*
 * Field enemy 109, one stat row for tiers up to 1 and its traits, with a turn script that shares
 * one chance draw among three picked-target actions.
 */
#include "enemies/0100/FieldEnemies0100.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 8, 240, 132, 10, 160, 400, 102, 4, 100, 12, 8},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img1/Enemy/02_",
    .shadowScale = 40,
    .races = RaceBits(2, 5),
    .elements = {75, 250, 100, 100, 200, 50, 150, 150, 100},
    .ailments = {0, 0, 100, 100, 128, 0, 128},
    .debuffs = {60, 60, 60, 60, 60, 60, 60},
    .drops = {{233, 90}, {549, 200}, {559, 300}, {506, 240}},
};

}  // namespace

CEnemy_00109::CEnemy_00109(CBattleManager* battle, int slot, int tier)
    : CFieldEnemy(battle, slot, tier, 109, kRows, kTraits)
{
}

void CEnemy_00109::ChooseAction()
{
    const int r = DrawChance();
    // A draw of 19 or less uses 10000, 20 to 79 uses 20008, and 80 or more, say 85, uses 20009,
    // all with 0 as the second argument.
    if (r <= 19) {
        UseOnPick(10000, 0);
    } else if (r <= 79) {
        UseOnPick(20008, 0);
    } else {
        UseOnPick(20009, 0);
    }
}

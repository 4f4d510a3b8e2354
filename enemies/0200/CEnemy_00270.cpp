/*
 * Defines enemy 270: one stat row and a traits table handed to CFieldEnemy, plus a turn script
 * that chooses among three picked-target actions from a single chance draw.
 */
#include "enemies/0200/FieldEnemies0200.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 68, 12400, 3000, 5200, 2440, 5200, 164, 10, 120, 588, 116},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img1/Enemy/16_",
    .shadowScale = 50,
    .races = RaceBits(0, 2),
    .elements = {66, 100, 66, 200, 100, 80, 200, 100, 100},
    .ailments = {50, 50, 0, 0, 25, 25, 25},
    .debuffs = {0, 0, 0, 0, 0, 0, 0},
    .drops = {{278, 100}, {528, 500}, {556, 400}},
};

}  // namespace

CEnemy_00270::CEnemy_00270(CBattleManager* battle, int slot, int tier)
    : CFieldEnemy(battle, slot, tier, 270, kRows, kTraits)
{
}

void CEnemy_00270::ChooseAction()
{
    AdvanceTurn();
    const int r = DrawChance();
    // A draw of 19 or below uses 10000, 20 to 69 uses 20100, and 70 or more uses 20091 with 1 as
    // its second argument; a draw of 45 lands in the middle band.
    if (r <= 19) {
        UseOnPick(10000, 0);
    } else if (r <= 69) {
        UseOnPick(20100, 0);
    } else {
        UseOnPick(20091, 1);
    }
}

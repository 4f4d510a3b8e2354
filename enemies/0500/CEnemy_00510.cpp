/*
 * Field enemy 510 has one stat row and its trait set, and ChooseAction splits one draw at 49
 * between 10000 and 20171.
 */
#include "enemies/0500/FieldEnemies0500.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 162, 366220, 35800, 34700, 25800, 34700, 442, 10, 100, 6400, 1560},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img3/Enemy/50_",
    .shadowScale = 40,
    .races = RaceBits(9, 12),
    .elements = {125, 125, 70, 125, 100, 70, 200, 100, 100},
    .ailments = {0, 50, 50, 0, 0, 50, 50},
    .debuffs = {50, 0, 50, 0, 50, 0, 0},
    .drops = {{347, 240}, {321, 480}, {580, 640}, {530, 480}},
};

}  // namespace

CEnemy_00510::CEnemy_00510(CBattleManager* battle, int slot, int tier)
    : CFieldEnemy(battle, slot, tier, 510, kRows, kTraits)
{
}

void CEnemy_00510::ChooseAction()
{
    AdvanceTurn();
    const int r = DrawChance();
    if (r <= 49) {
        UseOnPick(10000, 0);
    } else {
        // Draws of 50 and above land here, and this call adds a third argument of 4 that the 10000
        // call does not pass.
        UseOnPick(20171, 0, 4);
    }
}

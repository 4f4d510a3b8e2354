/*
 * Field enemy 523 has one stat row and its traits, and each turn it chooses among three skills
 * from a single draw.
 */
#include "enemies/0500/FieldEnemies0500.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 220, 648800, 50000, 20000, 36000, 96000, 688, 32, 120, 31666, 6655},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img3/Enemy/49_",
    .shadowScale = 40,
    .races = RaceBits(1, 2, 3),
    .elements = {60, 80, 100, 400, 150, 80, 200, 100, 100},
    .ailments = {0, 60, 0, 60, 0, 50, 75},
    .debuffs = {40, 40, 40, 40, 40, 40, 40},
    .drops = {{365, 100}, {522, 750}},
};

}  // namespace

CEnemy_00523::CEnemy_00523(CBattleManager* battle, int slot, int tier)
    : CFieldEnemy(battle, slot, tier, 523, kRows, kTraits)
{
}

void CEnemy_00523::ChooseAction()
{
    AdvanceTurn();
    const int r = DrawChance();
    if (r <= 32) {
        UseOnPick(20085, 0);
    } else if (r <= 66) {
        UseOnPick(20061, 0);
    } else {
        // Draws above 66 land here. Unlike the other two branches, this one uses second argument 1
        // and passes a third value, 10.
        UseOnPick(20022, 1, 10);
    }
}

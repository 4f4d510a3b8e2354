/*
 * Builds field enemy 208 from one tier-10 row and traits, and each turn spends its chance draw on
 * a self skill or one of two targeted ones.
 */
#include "enemies/0200/FieldEnemies0200.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 10, 114, 55800, 16600, 100000, 100, 25000, 340, 10, 110, 2320, 800},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img2/Enemy/10_",
    .shadowScale = 66,
    .races = RaceBits(7, 8),
    .elements = {100, 100, 300, 50, 100, 50, 100, 200, 100},
    .ailments = {0, 80, 0, 80, 0, 0, 40},
    .debuffs = {0, 0, 0, 0, 0, 0, 0},
    .drops = {{304, 128}, {518, 500}, {504, 300}},
};

}  // namespace

CEnemy_00208::CEnemy_00208(CBattleManager* battle, int slot, int tier)
    : CFieldEnemy(battle, slot, tier, 208, kRows, kTraits)
{
}

void CEnemy_00208::ChooseAction()
{
    AdvanceTurn();
    const int r = DrawChance();
    // The first band, r up to 19, is UseOnSelf with 20082; r = 20 to 59 gives 20009 and higher
    // values give 20086.
    if (r <= 19) {
        UseOnSelf(20082);
    } else if (r <= 59) {
        UseOnPick(20009, 0);
    } else {
        UseOnPick(20086, 0);
    }
}

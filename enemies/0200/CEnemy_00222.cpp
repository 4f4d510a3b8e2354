/*
 * Builds field enemy 222 from two stat rows and traits naming three race numbers, and picks one of
 * three skills per turn from a chance draw.
 */
#include "enemies/0200/FieldEnemies0200.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 49, 13488, 1480, 480, 1200, 480, 120, 2, 106, 312, 80},
    {kTierOnly, 10, 106, 54400, 6400, 10000, 4800, 10000, 278, 2, 106, 1666, 500},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img1/Enemy/10_",
    .shadowScale = 60,
    .races = RaceBits(0, 2, 9),
    .elements = {60, 300, 100, 80, 200, 40, 300, 100, 100},
    .ailments = {100, 100, 100, 100, 100, 100, 128},
    .debuffs = {0, 0, 0, 0, 0, 0, 0},
    .drops = {{269, 132}, {531, 240}, {552, 360}, {559, 540}},
};

}  // namespace

CEnemy_00222::CEnemy_00222(CBattleManager* battle, int slot, int tier)
    : CFieldEnemy(battle, slot, tier, 222, kRows, kTraits)
{
}

void CEnemy_00222::ChooseAction()
{
    AdvanceTurn();
    const int r = DrawChance();
    // r up to 32 gives 20076, 33 to 65 gives 20085 and 66 upward gives 20022, the only one of the
    // three called with 1.
    if (r <= 32) {
        UseOnPick(20076, 0);
    } else if (r <= 65) {
        UseOnPick(20085, 0);
    } else {
        UseOnPick(20022, 1);
    }
}

/*
 * Defines enemy 301, whose script spends each odd turn on a self-targeted action and each even
 * turn on one of five picked-target actions chosen by chance.
 */
#include "enemies/0300/FieldEnemies0300.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 86, 126600, 5500, 14400, 5500, 14400, 220, 0, 100, 13120, 2100},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img1/Enemy/20_",
    .shadowScale = 120,
    .races = RaceBits(3, 11),
    .elements = {50, 100, 100, 500, 100, 100, 100, 80, 100},
    .ailments = {80, 80, 20, 20, 20, 80, 90},
    .debuffs = {0, 0, 0, 0, 0, 0, 0},
    .drops = {{15, 240}, {562, 1600}},
};

}  // namespace

CEnemy_00301::CEnemy_00301(CBattleManager* battle, int slot, int tier)
    : CFieldEnemy(battle, slot, tier, 301, kRows, kTraits)
{
}

void CEnemy_00301::ChooseAction()
{
    const int turn = AdvanceTurn();
    const int r = DrawChance();
    // Turns 1, 3, 5 and so on call UseOnSelf with 20045 and 30, whatever the draw.
    if (turn % 2 == 1) {
        UseOnSelf(20045, 30);
    } else if (r <= 19) {
        UseOnPick(20072, 0, 10);
    } else if (r <= 39) {
        UseOnPick(20073, 0, 10);
    } else if (r <= 59) {
        UseOnPick(20078, 0);
    } else if (r <= 79) {
        UseOnPick(20061, 0);
    } else {
        UseOnPick(20071, 0);
    }
}

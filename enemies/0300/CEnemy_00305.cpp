/*
 * Declares field enemy 305's single stat row and trait set and hands them, with its id 305, to
 * CFieldEnemy. Each turn ChooseAction takes one draw and picks a skill by which band the draw
 * falls in.
 */
#include "enemies/0300/FieldEnemies0300.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 90, 25500, 15600, 30000, 5800, 30000, 196, 0, 100, 14600, 2250},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img1/Enemy/20_",
    .shadowScale = 120,
    .races = RaceBits(8, 11),
    .elements = {100, 100, 60, 100, 100, 200, 100, 80, 100},
    .ailments = {0, 100, 0, 40, 100, 100, 90},
    .debuffs = {100, 0, 100, 0, 0, 0, 0},
    .drops = {{290, 240}, {538, 800}},
};

}  // namespace

CEnemy_00305::CEnemy_00305(CBattleManager* battle, int slot, int tier)
    : CFieldEnemy(battle, slot, tier, 305, kRows, kTraits)
{
}

void CEnemy_00305::ChooseAction()
{
    AdvanceTurn();
    const int r = DrawChance();
    // Bands are tested lowest first, so each later test only sees draws above the one before: a
    // draw of 65 fails the test against 59, passes the one against 69 and uses 20090.
    if (r <= 59) {
        UseOnPick(10000, 0);
    } else if (r <= 69) {
        UseOnPick(20090, 0);
    } else if (r <= 79) {
        UseOnPick(20101, 0);
    } else if (r <= 89) {
        UseOnPick(20043, 0);
    } else {
        UseOnPick(20085, 0);
    }
}

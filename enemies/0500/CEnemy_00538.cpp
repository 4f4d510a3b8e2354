/*
 * Field enemy 538: one stat row, its resistances and drops, and a script that opens with 20174
 * (argument 3) on turn 1. Each later turn it picks 1320 or 20174 from a fresh draw.
 */
#include "enemies/0500/FieldEnemies0500.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 239, 995800, 40000, 48000, 12000, 12000, 1120, 10, 90, 41999, 9199},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img3/Enemy/48+_",
    .shadowScale = 80,
    .races = RaceBits(3, 8, 9),
    .elements = {70, 100, 60, 200, 100, 100, 150, 70, 100},
    .ailments = {70, 70, 0, 70, 0, 0, 45},
    .debuffs = {0, 0, 0, 0, 0, 0, 0},
    .drops = {{381, 160}, {328, 160}, {594, 350}, {585, 550}},
};

}  // namespace

CEnemy_00538::CEnemy_00538(CBattleManager* battle, int slot, int tier)
    : CFieldEnemy(battle, slot, tier, 538, kRows, kTraits)
{
}

void CEnemy_00538::ChooseAction()
{
    const int turn = AdvanceTurn();
    const int r = DrawChance();
    if (turn == 1) {
        UseOnPick(20174, 3);
    } else if (r <= 65) {
        UseOnPick(1320, 0);
    } else {
        UseOnPick(20174, 0);
    }
}

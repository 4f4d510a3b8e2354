/*
 * Field enemy 316 has a single tier-1 stat row and a fixed opener. On turn 1 it always uses 20180
 * on itself, and later turns pick one of two skills by a draw.
 */
#include "enemies/0300/FieldEnemies0300.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 250, 551750, 100000, 75500, 100000, 75500, 1400, 8, 128, 66966, 16777},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img3/Enemy/21_",
    .shadowScale = 40,
    .races = RaceBits(8, 12),
    .elements = {100, 100, 175, 100, 50, 500, 50, 100, 100},
    .ailments = {100, 100, 100, 100, 100, 100, 25},
    .debuffs = {0, 0, 0, 0, 0, 0, 0},
    .drops = {{390, 200}, {585, 500}, {586, 500}},
};

}  // namespace

CEnemy_00316::CEnemy_00316(CBattleManager* battle, int slot, int tier)
    : CFieldEnemy(battle, slot, tier, 316, kRows, kTraits)
{
}

void CEnemy_00316::ChooseAction()
{
    const int turn = AdvanceTurn();
    // The draw is taken even on turn 1, where it goes unused, so each call consumes exactly one
    // draw.
    const int r = DrawChance();
    if (turn == 1) {
        UseOnSelf(20180, 100);
    } else if (r <= 49) {
        UseOnPick(20110, 1);
    } else {
        UseOnPick(20108, 1);
    }
}

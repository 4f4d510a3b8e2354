/*
 * Boss 9356 has one stat row and picks each action from a four-row cumulative chance table, using
 * a draw taken before the turn count advances.
 */
#include "enemies/9300/Bosses9300.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 142, 1280000, 10000, 156000, 20000, 156000, 528, 0, 144, 0, 0},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img1/Enemy/06_",
    .shadowScale = 100,
    .races = RaceBits(8),
    .elements = {66, 500, 100, 100, 80, 200, 100, 100, 100},
    .ailments = {100, 100, 100, 0, 100, 0, 200},
    .debuffs = {0, 0, 100, 0, 100, 0, 0},
    .drops = {},
};

// Bounds are cumulative: r from 40 to 59 gets 20064, and r from 75 to 99 gets 20161.
constexpr ChanceAction kTable[] = {
    {40, 20012, 1},
    {60, 20064, 0},
    {75, 20008, 0},
    {100, 20161, 0},
};

}  // namespace

CEnemy_09356::CEnemy_09356(CBattleManager* battle, int slot, int tier)
    : CBossEnemy(battle, slot, tier, 9356, kRows, kTraits)
{
}

void CEnemy_09356::ChooseAction()
{
    const int r = DrawChance();
    AdvanceTurn();
    UseByChance(r, kTable);
}

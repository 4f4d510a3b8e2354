/*
 * Boss 9358 has one stat row and picks each turn's action from six cumulative kTable rows with its
 * draw r; the advanced turn count goes unread.
 */
#include "enemies/9300/Bosses9300.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 142, 1440000, 22000, 88000, 22000, 188000, 400, 0, 150, 0, 0},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img1/Enemy/07_",
    .shadowScale = 100,
    .races = RaceBits(8),
    .elements = {100, 100, 66, 500, 100, 100, 80, 200, 100},
    .ailments = {100, 0, 100, 100, 100, 100, 200},
    .debuffs = {100, 100, 100, 100, 50, 100, 100},
    .drops = {},
};

// The fourth row passes mode 10 and level 33 through Use to UseOnPick. r from 45 to 74 picks it,
// while r from 40 to 44 falls in the narrow 20030 row.
constexpr ChanceAction kTable[] = {
    {20, 20040, 0},
    {40, 20035, 0},
    {45, 20030, 0},
    {75, 20144, 10, 33},
    {85, 20061, 0},
    {100, 20066, 0},
};

}  // namespace

CEnemy_09358::CEnemy_09358(CBattleManager* battle, int slot, int tier)
    : CBossEnemy(battle, slot, tier, 9358, kRows, kTraits)
{
}

void CEnemy_09358::ChooseAction()
{
    const int r = DrawChance();
    AdvanceTurn();
    UseByChance(r, kTable);
}

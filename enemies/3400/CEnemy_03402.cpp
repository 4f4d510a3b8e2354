/*
 * Builds enemy 3402 from a fixed stat row and traits. Each turn it passes the roll from OpenTurn
 * to UseByChance over three rows.
 */
#include "enemies/3400/EndlessEnemies3400.h"

namespace {

constexpr EndlessEnemyRow kRow = {
    // HP, attack, defence, magic, mind, agility (percent), evasion, accuracy, EXP, money (percent)
    76, 124, 240, 20, 96, 88, 2, 88, 126, 136,
};

constexpr FieldEnemyTraits kTraits = {
    .shadowScale = 40,
    .races = RaceBits(7, 8),
    .elements = {100, 100, 300, 50, 100, 50, 100, 200, 100},
    .ailments = {0, 80, 0, 80, 0, 0, 40},
    .debuffs = {0, 0, 0, 0, 0, 0, 0},
};

// The bounds 20, 60 and 100 send about a fifth of rolls to the kOnSelf row 20082, and about two
// fifths each to 20009 and 20086.
constexpr ChanceAction kActions[] = {
    {20, 20082, kOnSelf},
    {60, 20009, 0},
    {100, 20086, 0},
};

}  // namespace

CEnemy_03402::CEnemy_03402(CBattleManager* battle, int slot, int tier)
    : CEndlessEnemy(battle, slot, tier, 3402, kRow, kTraits)
{
}

void CEnemy_03402::ChooseAction()
{
    const int r = OpenTurn().r;
    UseByChance(r, kActions);
}

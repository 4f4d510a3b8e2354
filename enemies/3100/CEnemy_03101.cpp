/*
 * Builds corridor enemy 3101. On its first turn it usually uses self skill 20094; otherwise it
 * draws from a two-row chance table.
 */
#include "enemies/3100/EndlessEnemies3100.h"

namespace {

constexpr EndlessEnemyRow kRow = {
    // HP, attack, defence, magic, mind, agility (percent), evasion, accuracy, EXP, money (percent)
    98, 82, 128, 82, 64, 172, 5, 110, 76, 56,
};

constexpr FieldEnemyTraits kTraits = {
    .shadowScale = 40,
    .races = RaceBits(1, 11),
    .elements = {200, 66, 100, 100, 80, 100, 100, 125, 100},
    .ailments = {0, 0, 100, 100, 50, 100, 0},
    .debuffs = {0, 0, 0, 0, 0, 0, 0},
};

constexpr ChanceAction kActions[] = {
    {33, 10000, 0},
    {100, 20095, 0},
};

}  // namespace

CEnemy_03101::CEnemy_03101(CBattleManager* battle, int slot, int tier)
    : CEndlessEnemy(battle, slot, tier, 3101, kRow, kTraits)
{
}

void CEnemy_03101::ChooseAction()
{
    const auto [turn, r] = OpenTurn();
    // Only turn 1 with a roll of 89 or less takes the self skill. A turn-1 roll above 89, and
    // every later turn, falls through to the table with the same r.
    if (turn == 1 && r <= 89) {
        UseOnSelf(20094);
    } else {
        UseByChance(r, kActions);
    }
}

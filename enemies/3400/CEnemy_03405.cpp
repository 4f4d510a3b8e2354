/*
 * Builds enemy 3405 from constant stats and traits. Each turn it passes the roll from OpenTurn to
 * a two-row table.
 */
#include "enemies/3400/EndlessEnemies3400.h"

namespace {

constexpr EndlessEnemyRow kRow = {
    // HP, attack, defence, magic, mind, agility (percent), evasion, accuracy, EXP, money (percent)
    128, 176, 122, 100, 122, 64, 10, 90, 115, 145,
};

constexpr FieldEnemyTraits kTraits = {
    .shadowScale = 54,
    .races = RaceBits(9, 12),
    .elements = {125, 125, 70, 125, 100, 70, 200, 100, 100},
    .ailments = {0, 50, 50, 0, 0, 50, 50},
    .debuffs = {50, 0, 50, 0, 50, 0, 0},
};

// The roll splits evenly between 10000 and 20171, and only the 20171 row carries a fourth value,
// 4.
constexpr ChanceAction kActions[] = {
    {50, 10000, 0},
    {100, 20171, 0, 4},
};

}  // namespace

CEnemy_03405::CEnemy_03405(CBattleManager* battle, int slot, int tier)
    : CEndlessEnemy(battle, slot, tier, 3405, kRow, kTraits)
{
}

void CEnemy_03405::ChooseAction()
{
    const int r = OpenTurn().r;
    UseByChance(r, kActions);
}

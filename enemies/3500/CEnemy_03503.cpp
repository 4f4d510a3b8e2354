/*
 * Builds enemy 3503 from constant stats and traits. Each turn it picks from a two-row table with
 * the roll from OpenTurn.
 */
#include "enemies/3500/EndlessEnemies3500.h"

namespace {

constexpr EndlessEnemyRow kRow = {
    // HP, attack, defence, magic, mind, agility (percent), evasion, accuracy, EXP, money (percent)
    40, 160, 380, 100, 380, 76, 0, 105, 320, 120,
};

constexpr FieldEnemyTraits kTraits = {
    .shadowScale = 150,
    .races = RaceBits(1, 12),
    .elements = {100, 100, 50, 100, 100, 50, 100, 100, 100},
    .ailments = {0, 200, 0, 200, 200, 0, 0},
    .debuffs = {0, 0, 0, 0, 0, 0, 0},
};

// About two rolls in three go to 20099, and the remaining third goes to 20035.
constexpr ChanceAction kActions[] = {
    {66, 20099, 0},
    {100, 20035, 0},
};

}  // namespace

CEnemy_03503::CEnemy_03503(CBattleManager* battle, int slot, int tier)
    : CEndlessEnemy(battle, slot, tier, 3503, kRow, kTraits)
{
}

void CEnemy_03503::ChooseAction()
{
    const int r = OpenTurn().r;
    UseByChance(r, kActions);
}

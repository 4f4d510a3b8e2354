/*
 * Builds enemy 3407 from constant stats and traits. Each turn it picks from a two-row table with
 * the roll from OpenTurn.
 */
#include "enemies/3400/EndlessEnemies3400.h"

namespace {

constexpr EndlessEnemyRow kRow = {
    // HP, attack, defence, magic, mind, agility (percent), evasion, accuracy, EXP, money (percent)
    171, 169, 12, 10, 123, 79, 6, 150, 150, 85,
};

constexpr FieldEnemyTraits kTraits = {
    .shadowScale = 40,
    .races = RaceBits(5, 7, 8),
    .elements = {300, 150, 100, 50, 100, 80, 200, 100, 100},
    .ailments = {0, 66, 0, 100, 0, 0, 100},
    .debuffs = {0, 0, 0, 0, 0, 0, 0},
};

// About 80 rolls in 100 take 20101, and the remaining fifth takes the kOnSelf row 20094.
constexpr ChanceAction kActions[] = {
    {80, 20101, 0},
    {100, 20094, kOnSelf},
};

}  // namespace

CEnemy_03407::CEnemy_03407(CBattleManager* battle, int slot, int tier)
    : CEndlessEnemy(battle, slot, tier, 3407, kRow, kTraits)
{
}

void CEnemy_03407::ChooseAction()
{
    const int r = OpenTurn().r;
    UseByChance(r, kActions);
}

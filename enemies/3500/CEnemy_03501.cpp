/*
 * Builds enemy 3501 from constant stats and traits. Each turn it passes the roll from OpenTurn to
 * a four-row table.
 */
#include "enemies/3500/EndlessEnemies3500.h"

namespace {

constexpr EndlessEnemyRow kRow = {
    // HP, attack, defence, magic, mind, agility (percent), evasion, accuracy, EXP, money (percent)
    184, 30, 48, 120, 180, 112, 1, 164, 260, 120,
};

constexpr FieldEnemyTraits kTraits = {
    .shadowScale = 40,
    .races = RaceBits(0, 3),
    .elements = {75, 100, 100, 200, 200, 400, 66, 75, 100},
    .ailments = {75, 75, 75, 0, 75, 0, 75},
    .debuffs = {15, 15, 15, 15, 15, 15, 15},
};

// Each of the four actions takes about a quarter of rolls, and all of them carry flag 1.
constexpr ChanceAction kActions[] = {
    {25, 20018, 1},
    {50, 20020, 1},
    {75, 20019, 1},
    {100, 20021, 1},
};

}  // namespace

CEnemy_03501::CEnemy_03501(CBattleManager* battle, int slot, int tier)
    : CEndlessEnemy(battle, slot, tier, 3501, kRow, kTraits)
{
}

void CEnemy_03501::ChooseAction()
{
    const int r = OpenTurn().r;
    UseByChance(r, kActions);
}

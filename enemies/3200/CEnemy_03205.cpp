/*
 * Builds enemy 3205 from constant tables: a stat row, field traits and a three-row action table.
 * Each turn, ChooseAction passes the roll from OpenTurn into that table.
 */
#include "enemies/3200/EndlessEnemies3200.h"

namespace {

constexpr EndlessEnemyRow kRow = {
    // HP, attack, defence, magic, mind, agility (percent), evasion, accuracy, EXP, money (percent)
    92, 110, 166, 80, 100, 80, 4, 180, 70, 88,
};

constexpr FieldEnemyTraits kTraits = {
    .shadowScale = 40,
    .races = RaceBits(7, 8),
    .elements = {160, 200, 100, 60, 100, 100, 60, 100, 100},
    .ailments = {16, 0, 48, 48, 32, 48, 48},
    .debuffs = {0, 0, 0, 0, 0, 0, 0},
};

// The bounds climb to 100, so 10000, 20012 and 20024 each take about a third of the rolls.
constexpr ChanceAction kActions[] = {
    {33, 10000, 0},
    {66, 20012, 0},
    {100, 20024, 0},
};

}  // namespace

CEnemy_03205::CEnemy_03205(CBattleManager* battle, int slot, int tier)
    : CEndlessEnemy(battle, slot, tier, 3205, kRow, kTraits)
{
}

void CEnemy_03205::ChooseAction()
{
    const int r = OpenTurn().r;
    UseByChance(r, kActions);
}

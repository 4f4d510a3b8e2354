/*
 * Builds enemy 3302 from a constant stat row and traits. Its turn pick hands the roll from
 * OpenTurn to UseByChance over four rows.
 */
#include "enemies/3300/EndlessEnemies3300.h"

namespace {

constexpr EndlessEnemyRow kRow = {
    // HP, attack, defence, magic, mind, agility (percent), evasion, accuracy, EXP, money (percent)
    154, 90, 72, 123, 86, 100, 24, 110, 90, 90,
};

constexpr FieldEnemyTraits kTraits = {
    .shadowScale = 40,
    .races = RaceBits(1, 4, 7),
    .elements = {100, 150, 200, 70, 70, 100, 100, 70, 100},
    .ailments = {0, 200, 0, 100, 0, 0, 0},
    .debuffs = {0, 0, 0, 0, 0, 0, 0},
};

// The bounds rise in steps of 25 to 100, so 10000, 20009, 20028 and 20036 each take about a
// quarter of the rolls.
constexpr ChanceAction kActions[] = {
    {25, 10000, 0},
    {50, 20009, 0},
    {75, 20028, 0},
    {100, 20036, 0},
};

}  // namespace

CEnemy_03302::CEnemy_03302(CBattleManager* battle, int slot, int tier)
    : CEndlessEnemy(battle, slot, tier, 3302, kRow, kTraits)
{
}

void CEnemy_03302::ChooseAction()
{
    const int r = OpenTurn().r;
    UseByChance(r, kActions);
}

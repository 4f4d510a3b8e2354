/*
 * Builds corridor enemy 3004 and, each turn, spends the OpenTurn roll on a three-row chance table.
 */
#include "enemies/3000/EndlessEnemies3000.h"

namespace {

constexpr EndlessEnemyRow kRow = {
    // HP, attack, defence, magic, mind, agility (percent), evasion, accuracy, EXP, money (percent)
    90, 80, 64, 80, 172, 90, 4, 100, 64, 48,
};

constexpr FieldEnemyTraits kTraits = {
    .shadowScale = 40,
    .races = RaceBits(2, 5),
    .elements = {75, 200, 100, 100, 100, 50, 140, 140, 100},
    .ailments = {0, 0, 100, 100, 150, 0, 150},
    .debuffs = {60, 60, 60, 60, 60, 60, 60},
};

// Each share is the gap between cutoffs: 25 for 10000, 80 - 25 = 55 for 20008, and 100 - 80 = 20
// for 20009.
constexpr ChanceAction kActions[] = {
    {25, 10000, 0},
    {80, 20008, 0},
    {100, 20009, 0},
};

}  // namespace

CEnemy_03004::CEnemy_03004(CBattleManager* battle, int slot, int tier)
    : CEndlessEnemy(battle, slot, tier, 3004, kRow, kTraits)
{
}

void CEnemy_03004::ChooseAction()
{
    const int r = OpenTurn().r;
    UseByChance(r, kActions);
}

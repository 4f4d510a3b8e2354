/*
 * Enemy 3509 takes its stats and traits from the tables below, and each turn it picks one of two
 * actions from OpenTurn's roll.
 */
#include "enemies/3500/EndlessEnemies3500.h"

namespace {

constexpr EndlessEnemyRow kRow = {
    // HP, attack, defence, magic, mind, agility (percent), evasion, accuracy, EXP, money (percent)
    158, 99, 50, 99, 50, 200, 8, 120, 300, 100,
};

constexpr FieldEnemyTraits kTraits = {
    .shadowScale = 80,
    .races = RaceBits(2, 9),
    .elements = {100, 100, 100, 100, 100, 50, 300, 100, 100},
    .ailments = {0, 0, 0, 0, 50, 50, 50},
    .debuffs = {0, 0, 0, 0, 0, 0, 0},
};

// Thresholds 75 and 100 weight the first action three to one over the second.
constexpr ChanceAction kActions[] = {
    {75, 20098, 0},
    {100, 20090, 0},
};

}  // namespace

CEnemy_03509::CEnemy_03509(CBattleManager* battle, int slot, int tier)
    : CEndlessEnemy(battle, slot, tier, 3509, kRow, kTraits)
{
}

void CEnemy_03509::ChooseAction()
{
    const int r = OpenTurn().r;
    UseByChance(r, kActions);
}

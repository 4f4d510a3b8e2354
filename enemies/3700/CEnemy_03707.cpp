/*
 * Enemy 3707 splits each turn's roll evenly across four actions, with its stats and traits set by
 * the constant rows.
 */
#include "enemies/3700/EndlessEnemies3700.h"

namespace {

constexpr EndlessEnemyRow kRow = {
    // HP, attack, defence, magic, mind, agility (percent), evasion, accuracy, EXP, money (percent)
    505, 88, 128, 80, 90, 199, 8, 90, 498, 568,
};

constexpr FieldEnemyTraits kTraits = {
    .shadowScale = 100,
    .races = RaceBits(1, 10),
    .elements = {200, 200, 200, 200, 75, 75, 75, 100, 100},
    .ailments = {0, 0, 100, 100, 100, 100, 128},
    .debuffs = {0, 0, 0, 0, 0, 0, 0},
};

// Thresholds step by 25, giving each of the four actions a quarter of the roll.
constexpr ChanceAction kActions[] = {
    {25, 20027, 0},
    {50, 20046, 0},
    {75, 20132, 0},
    {100, 20133, 0},
};

}  // namespace

CEnemy_03707::CEnemy_03707(CBattleManager* battle, int slot, int tier)
    : CEndlessEnemy(battle, slot, tier, 3707, kRow, kTraits)
{
}

void CEnemy_03707::ChooseAction()
{
    const int r = OpenTurn().r;
    UseByChance(r, kActions);
}

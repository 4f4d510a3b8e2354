/*
 * Enemy 3606 picks each turn between action 10000 and action 20131 on an even split of OpenTurn's
 * roll.
 */
#include "enemies/3600/EndlessEnemies3600.h"

namespace {

constexpr EndlessEnemyRow kRow = {
    // HP, attack, defence, magic, mind, agility (percent), evasion, accuracy, EXP, money (percent)
    1145, 150, 15, 100, 15, 60, 0, 100, 250, 550,
};

constexpr FieldEnemyTraits kTraits = {
    .shadowScale = 100,
    .races = RaceBits(1),
    .elements = {200, 200, 50, 50, 100, 100, 100, 100, 100},
    .ailments = {0, 70, 70, 0, 70, 70, 70},
    .debuffs = {70, 70, 70, 70, 0, 70, 70},
};

// Unlike the second row, the first carries 3 in its third column, and the thresholds give each row
// half the roll.
constexpr ChanceAction kActions[] = {
    {50, 10000, 3},
    {100, 20131, 0},
};

}  // namespace

CEnemy_03606::CEnemy_03606(CBattleManager* battle, int slot, int tier)
    : CEndlessEnemy(battle, slot, tier, 3606, kRow, kTraits)
{
}

void CEnemy_03606::ChooseAction()
{
    const int r = OpenTurn().r;
    UseByChance(r, kActions);
}

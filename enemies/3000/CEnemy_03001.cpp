/*
 * Builds corridor enemy 3001 from the stat row and traits below. Each turn it takes the chance
 * roll from OpenTurn and lets the action table choose between skills 10000 and 20063.
 */
#include "enemies/3000/EndlessEnemies3000.h"

namespace {

constexpr EndlessEnemyRow kRow = {
    // HP, attack, defence, magic, mind, agility (percent), evasion, accuracy, EXP, money (percent)
    80, 78, 164, 132, 50, 124, 12, 100, 52, 60,
};

constexpr FieldEnemyTraits kTraits = {
    .shadowScale = 56,
    .races = RaceBits(6),
    .elements = {100, 70, 70, 100, 100, 100, 100, 180, 100},
    .ailments = {0, 50, 0, 50, 100, 100, 100},
    .debuffs = {20, 20, 20, 20, 20, 20, 20},
};

// The cutoffs rise to 100, so 50 and 100 give each of the two skills an even share of the rolls.
constexpr ChanceAction kActions[] = {
    {50, 10000, 0},
    {100, 20063, 0},
};

}  // namespace

CEnemy_03001::CEnemy_03001(CBattleManager* battle, int slot, int tier)
    : CEndlessEnemy(battle, slot, tier, 3001, kRow, kTraits)
{
}

void CEnemy_03001::ChooseAction()
{
    const int r = OpenTurn().r;
    UseByChance(r, kActions);
}

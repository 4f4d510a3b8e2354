/*
 * Builds corridor enemy 3202 and picks one of two skills each turn from the OpenTurn roll.
 */
#include "enemies/3200/EndlessEnemies3200.h"

namespace {

constexpr EndlessEnemyRow kRow = {
    // HP, attack, defence, magic, mind, agility (percent), evasion, accuracy, EXP, money (percent)
    169, 100, 33, 12, 90, 60, 0, 120, 78, 78,
};

constexpr FieldEnemyTraits kTraits = {
    .shadowScale = 40,
    .races = RaceBits(1, 3),
    .elements = {70, 100, 70, 200, 100, 100, 140, 100, 100},
    .ailments = {0, 0, 0, 100, 100, 100, 50},
    .debuffs = {20, 20, 20, 20, 20, 20, 20},
};

// The 50 cutoff gives an even split: rolls up to 50 use 10000, and the rest up to 100 use 20083.
constexpr ChanceAction kActions[] = {
    {50, 10000, 0},
    {100, 20083, 0},
};

}  // namespace

CEnemy_03202::CEnemy_03202(CBattleManager* battle, int slot, int tier)
    : CEndlessEnemy(battle, slot, tier, 3202, kRow, kTraits)
{
}

void CEnemy_03202::ChooseAction()
{
    const int r = OpenTurn().r;
    UseByChance(r, kActions);
}

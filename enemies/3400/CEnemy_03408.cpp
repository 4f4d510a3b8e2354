/*
 * Builds enemy 3408 from a fixed stat row and traits. Each turn it passes the roll from OpenTurn
 * to UseByChance over two rows.
 */
#include "enemies/3400/EndlessEnemies3400.h"

namespace {

constexpr EndlessEnemyRow kRow = {
    // HP, attack, defence, magic, mind, agility (percent), evasion, accuracy, EXP, money (percent)
    32, 132, 16, 30, 16, 134, 100, 144, 120, 110,
};

constexpr FieldEnemyTraits kTraits = {
    .shadowScale = 40,
    .races = RaceBits(0, 2),
    .elements = {100, 100, 100, 60, 100, 60, 200, 200, 100},
    .ailments = {0, 0, 0, 100, 50, 100, 100},
    .debuffs = {0, 0, 0, 0, 0, 0, 0},
};

// The 72 bound gives 20086 on about 72 rolls in 100, and 20098 takes the rest.
constexpr ChanceAction kActions[] = {
    {72, 20086, 0},
    {100, 20098, 0},
};

}  // namespace

CEnemy_03408::CEnemy_03408(CBattleManager* battle, int slot, int tier)
    : CEndlessEnemy(battle, slot, tier, 3408, kRow, kTraits)
{
}

void CEnemy_03408::ChooseAction()
{
    const int r = OpenTurn().r;
    UseByChance(r, kActions);
}

/*
 * Builds enemy 3504 from a fixed stat row and traits. Each turn it passes the roll from OpenTurn
 * to UseByChance over two rows.
 */
#include "enemies/3500/EndlessEnemies3500.h"

namespace {

constexpr EndlessEnemyRow kRow = {
    // HP, attack, defence, magic, mind, agility (percent), evasion, accuracy, EXP, money (percent)
    212, 178, 10, 4, 6, 108, 8, 120, 208, 202,
};

constexpr FieldEnemyTraits kTraits = {
    .shadowScale = 70,
    .races = RaceBits(2),
    .elements = {60, 300, 100, 100, 100, 60, 300, 100, 100},
    .ailments = {0, 0, 50, 0, 50, 0, 100},
    .debuffs = {50, 50, 50, 50, 50, 50, 50},
};

// The roll splits evenly between 10000 and 20103, and neither row has a fourth value.
constexpr ChanceAction kActions[] = {
    {50, 10000, 0},
    {100, 20103, 0},
};

}  // namespace

CEnemy_03504::CEnemy_03504(CBattleManager* battle, int slot, int tier)
    : CEndlessEnemy(battle, slot, tier, 3504, kRow, kTraits)
{
}

void CEnemy_03504::ChooseAction()
{
    const int r = OpenTurn().r;
    UseByChance(r, kActions);
}

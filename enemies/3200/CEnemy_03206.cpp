/*
 * Builds enemy 3206 from a fixed stat row and traits. Its turn rule hands the roll from OpenTurn
 * to UseByChance over two rows.
 */
#include "enemies/3200/EndlessEnemies3200.h"

namespace {

constexpr EndlessEnemyRow kRow = {
    // HP, attack, defence, magic, mind, agility (percent), evasion, accuracy, EXP, money (percent)
    90, 90, 125, 90, 125, 110, 8, 120, 80, 83,
};

constexpr FieldEnemyTraits kTraits = {
    .shadowScale = 40,
    .races = RaceBits(12),
    .elements = {200, 70, 100, 50, 100, 100, 100, 100, 100},
    .ailments = {100, 50, 50, 50, 0, 0, 70},
    .debuffs = {0, 0, 0, 0, 0, 0, 0},
};

// About two rolls in three give 10000, and the rest, up to the closing bound of 100, give 20082
// with the kOnSelf flag.
constexpr ChanceAction kActions[] = {
    {66, 10000, 0},
    {100, 20082, kOnSelf},
};

}  // namespace

CEnemy_03206::CEnemy_03206(CBattleManager* battle, int slot, int tier)
    : CEndlessEnemy(battle, slot, tier, 3206, kRow, kTraits)
{
}

void CEnemy_03206::ChooseAction()
{
    const int r = OpenTurn().r;
    UseByChance(r, kActions);
}

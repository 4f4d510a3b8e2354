/*
 * Builds corridor enemy 3203 and spends each turn's OpenTurn roll on a three-row chance table.
 */
#include "enemies/3200/EndlessEnemies3200.h"

namespace {

constexpr EndlessEnemyRow kRow = {
    // HP, attack, defence, magic, mind, agility (percent), evasion, accuracy, EXP, money (percent)
    70, 48, 168, 100, 168, 77, 0, 120, 50, 110,
};

constexpr FieldEnemyTraits kTraits = {
    .shadowScale = 40,
    .races = RaceBits(8),
    .elements = {60, 60, 60, 60, 100, 200, 200, 200, 100},
    .ailments = {0, 80, 0, 80, 20, 20, 0},
    .debuffs = {0, 0, 0, 0, 0, 0, 0},
};

// The cutoffs 33, 66 and 100 give 20092 (third value 1), 20093 and 20021 shares of 33, 33 and 34
// of the rolls.
constexpr ChanceAction kActions[] = {
    {33, 20092, 1},
    {66, 20093, 0},
    {100, 20021, 0},
};

}  // namespace

CEnemy_03203::CEnemy_03203(CBattleManager* battle, int slot, int tier)
    : CEndlessEnemy(battle, slot, tier, 3203, kRow, kTraits)
{
}

void CEnemy_03203::ChooseAction()
{
    const int r = OpenTurn().r;
    UseByChance(r, kActions);
}

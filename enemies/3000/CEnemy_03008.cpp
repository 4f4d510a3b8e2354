/*
 * Builds corridor enemy 3008 and picks one of four skills each turn from the OpenTurn roll.
 */
#include "enemies/3000/EndlessEnemies3000.h"

namespace {

constexpr EndlessEnemyRow kRow = {
    // HP, attack, defence, magic, mind, agility (percent), evasion, accuracy, EXP, money (percent)
    125, 84, 30, 84, 80, 144, 24, 100, 47, 68,
};

constexpr FieldEnemyTraits kTraits = {
    .shadowScale = 40,
    .races = RaceBits(7, 12),
    .elements = {80, 140, 80, 140, 100, 100, 100, 80, 100},
    .ailments = {0, 70, 0, 70, 70, 0, 70},
    .debuffs = {70, 0, 70, 0, 70, 70, 70},
};

// The cutoffs 33, 66, 84 and 100 split the rolls 33 / 33 / 18 / 16 between 20040, 20009, 20031 and
// 20036.
constexpr ChanceAction kActions[] = {
    {33, 20040, 0},
    {66, 20009, 0},
    {84, 20031, 0},
    {100, 20036, 0},
};

}  // namespace

CEnemy_03008::CEnemy_03008(CBattleManager* battle, int slot, int tier)
    : CEndlessEnemy(battle, slot, tier, 3008, kRow, kTraits)
{
}

void CEnemy_03008::ChooseAction()
{
    const int r = OpenTurn().r;
    UseByChance(r, kActions);
}

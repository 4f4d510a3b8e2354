/*
 * Builds corridor enemy 3112 and spends each turn's OpenTurn roll on a three-row chance table.
 */
#include "enemies/3100/EndlessEnemies3100.h"

namespace {

constexpr EndlessEnemyRow kRow = {
    // HP, attack, defence, magic, mind, agility (percent), evasion, accuracy, EXP, money (percent)
    77, 54, 25, 100, 125, 117, 30, 100, 44, 90,
};

constexpr FieldEnemyTraits kTraits = {
    .shadowScale = 40,
    .races = RaceBits(2, 5, 6),
    .elements = {100, 100, 60, 100, 150, 70, 160, 70, 100},
    .ailments = {0, 0, 0, 0, 50, 50, 100},
    .debuffs = {0, 0, 0, 0, 0, 0, 0},
};

// The cutoffs 33, 66 and 100 split the rolls 33 / 33 / 34. The first two rows carry third value 1,
// and the last carries 0.
constexpr ChanceAction kActions[] = {
    {33, 20091, 1},
    {66, 20074, 1},
    {100, 20075, 0},
};

}  // namespace

CEnemy_03112::CEnemy_03112(CBattleManager* battle, int slot, int tier)
    : CEndlessEnemy(battle, slot, tier, 3112, kRow, kTraits)
{
}

void CEnemy_03112::ChooseAction()
{
    const int r = OpenTurn().r;
    UseByChance(r, kActions);
}

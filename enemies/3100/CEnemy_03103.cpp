/*
 * Builds corridor enemy 3103 and picks its skill each turn from the OpenTurn roll.
 */
#include "enemies/3100/EndlessEnemies3100.h"

namespace {

constexpr EndlessEnemyRow kRow = {
    // HP, attack, defence, magic, mind, agility (percent), evasion, accuracy, EXP, money (percent)
    66, 102, 300, 20, 30, 60, 0, 85, 50, 81,
};

constexpr FieldEnemyTraits kTraits = {
    .shadowScale = 60,
    .races = RaceBits(8),
    .elements = {100, 100, 70, 150, 70, 100, 100, 200, 100},
    .ailments = {0, 0, 0, 100, 0, 0, 40},
    .debuffs = {0, 0, 0, 0, 0, 0, 0},
};

// Rolls up to the 35 cutoff give 10000, and the other 65 give 20090, so the second skill is the
// more common pick.
constexpr ChanceAction kActions[] = {
    {35, 10000, 0},
    {100, 20090, 0},
};

}  // namespace

CEnemy_03103::CEnemy_03103(CBattleManager* battle, int slot, int tier)
    : CEndlessEnemy(battle, slot, tier, 3103, kRow, kTraits)
{
}

void CEnemy_03103::ChooseAction()
{
    const int r = OpenTurn().r;
    UseByChance(r, kActions);
}

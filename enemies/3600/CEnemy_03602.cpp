/*
 * Enemy 3602 pairs its stat and trait tables with a two-row table, choosing one row per turn from
 * OpenTurn's roll.
 */
#include "enemies/3600/EndlessEnemies3600.h"

namespace {

constexpr EndlessEnemyRow kRow = {
    // HP, attack, defence, magic, mind, agility (percent), evasion, accuracy, EXP, money (percent)
    156, 250, 333, 10, 333, 44, 0, 85, 260, 488,
};

constexpr FieldEnemyTraits kTraits = {
    .shadowScale = 100,
    .races = RaceBits(1),
    .elements = {100, 100, 100, 100, 50, 50, 100, 300, 100},
    .ailments = {0, 0, 70, 70, 70, 70, 70},
    .debuffs = {70, 70, 70, 70, 0, 70, 70},
};

// Thresholds 50 and 100 give action 10000 and action 20090 half the roll each.
constexpr ChanceAction kActions[] = {
    {50, 10000, 0},
    {100, 20090, 0},
};

}  // namespace

CEnemy_03602::CEnemy_03602(CBattleManager* battle, int slot, int tier)
    : CEndlessEnemy(battle, slot, tier, 3602, kRow, kTraits)
{
}

void CEnemy_03602::ChooseAction()
{
    const int r = OpenTurn().r;
    UseByChance(r, kActions);
}

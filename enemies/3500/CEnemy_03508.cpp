/*
 * Enemy 3508 has constant stats and traits, and each turn it chooses among three actions weighted
 * by the single roll from OpenTurn.
 */
#include "enemies/3500/EndlessEnemies3500.h"

namespace {

constexpr EndlessEnemyRow kRow = {
    // HP, attack, defence, magic, mind, agility (percent), evasion, accuracy, EXP, money (percent)
    240, 132, 64, 120, 64, 76, 0, 100, 380, 40,
};

constexpr FieldEnemyTraits kTraits = {
    .shadowScale = 90,
    .races = RaceBits(0, 2, 11),
    .elements = {500, 50, 50, 50, 50, 200, 200, 200, 100},
    .ailments = {0, 0, 0, 0, 80, 80, 80},
    .debuffs = {0, 0, 0, 0, 0, 0, 0},
};

// Shares work out to 44, 44 and 12 points, so the last action is the rare one.
constexpr ChanceAction kActions[] = {
    {44, 10000, 0},
    {88, 20058, 0},
    {100, 20039, 0},
};

}  // namespace

CEnemy_03508::CEnemy_03508(CBattleManager* battle, int slot, int tier)
    : CEndlessEnemy(battle, slot, tier, 3508, kRow, kTraits)
{
}

void CEnemy_03508::ChooseAction()
{
    const int r = OpenTurn().r;
    UseByChance(r, kActions);
}

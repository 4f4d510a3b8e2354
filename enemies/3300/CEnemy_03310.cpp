/*
 * Builds enemy 3310 from constant stats and traits. Each turn it rolls the value from OpenTurn
 * against a two-row action table.
 */
#include "enemies/3300/EndlessEnemies3300.h"

namespace {

constexpr EndlessEnemyRow kRow = {
    // HP, attack, defence, magic, mind, agility (percent), evasion, accuracy, EXP, money (percent)
    198, 112, 90, 90, 80, 52, 8, 120, 96, 96,
};

constexpr FieldEnemyTraits kTraits = {
    .shadowScale = 40,
    .races = RaceBits(12),
    .elements = {250, 50, 75, 100, 100, 100, 100, 100, 100},
    .ailments = {0, 0, 50, 50, 0, 50, 30},
    .debuffs = {40, 40, 40, 40, 40, 40, 40},
};

// About 84 rolls in 100 take 10000, and the rest take 20096 with flag 1.
constexpr ChanceAction kActions[] = {
    {84, 10000, 0},
    {100, 20096, 1},
};

}  // namespace

CEnemy_03310::CEnemy_03310(CBattleManager* battle, int slot, int tier)
    : CEndlessEnemy(battle, slot, tier, 3310, kRow, kTraits)
{
}

void CEnemy_03310::ChooseAction()
{
    const int r = OpenTurn().r;
    UseByChance(r, kActions);
}

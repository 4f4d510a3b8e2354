/*
 * Builds enemy 3207 from constant stats and traits. Each turn it rolls the value from OpenTurn
 * against a four-row table.
 */
#include "enemies/3200/EndlessEnemies3200.h"

namespace {

constexpr EndlessEnemyRow kRow = {
    // HP, attack, defence, magic, mind, agility (percent), evasion, accuracy, EXP, money (percent)
    32, 10, 120, 112, 200, 108, 12, 100, 65, 105,
};

constexpr FieldEnemyTraits kTraits = {
    .shadowScale = 40,
    .races = RaceBits(5, 8, 11),
    .elements = {200, 50, 50, 100, 100, 100, 125, 75, 100},
    .ailments = {0, 50, 50, 0, 30, 0, 50},
    .debuffs = {0, 0, 0, 0, 60, 0, 0},
};

// The bounds 15, 50, 75 and 100 leave spans of about 15, 35, 25 and 25 rolls in each hundred.
constexpr ChanceAction kActions[] = {
    {15, 20091, 1},
    {50, 20010, 1},
    {75, 20011, 0},
    {100, 20096, 1},
};

}  // namespace

CEnemy_03207::CEnemy_03207(CBattleManager* battle, int slot, int tier)
    : CEndlessEnemy(battle, slot, tier, 3207, kRow, kTraits)
{
}

void CEnemy_03207::ChooseAction()
{
    const int r = OpenTurn().r;
    UseByChance(r, kActions);
}

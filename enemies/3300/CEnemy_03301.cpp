/*
 * Builds enemy 3301 from constant stats and traits. Each turn it rolls the value from OpenTurn
 * against a three-row action table.
 */
#include "enemies/3300/EndlessEnemies3300.h"

namespace {

constexpr EndlessEnemyRow kRow = {
    // HP, attack, defence, magic, mind, agility (percent), evasion, accuracy, EXP, money (percent)
    91, 90, 112, 21, 60, 111, 14, 128, 64, 124,
};

constexpr FieldEnemyTraits kTraits = {
    .shadowScale = 40,
    .races = RaceBits(0, 2),
    .elements = {66, 100, 66, 140, 100, 80, 180, 100, 100},
    .ailments = {50, 50, 0, 0, 25, 25, 25},
    .debuffs = {0, 0, 0, 0, 0, 0, 0},
};

// The bounds 33, 84 and 100 give spans of about a third, about a half and about a sixth, and the
// last span goes to 20091 with flag 1.
constexpr ChanceAction kActions[] = {
    {33, 10000, 0},
    {84, 20100, 0},
    {100, 20091, 1},
};

}  // namespace

CEnemy_03301::CEnemy_03301(CBattleManager* battle, int slot, int tier)
    : CEndlessEnemy(battle, slot, tier, 3301, kRow, kTraits)
{
}

void CEnemy_03301::ChooseAction()
{
    const int r = OpenTurn().r;
    UseByChance(r, kActions);
}

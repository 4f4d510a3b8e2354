/*
 * Builds enemy 3406 from a fixed stat row and traits. Each turn it rolls the value from OpenTurn
 * against three rows.
 */
#include "enemies/3400/EndlessEnemies3400.h"

namespace {

constexpr EndlessEnemyRow kRow = {
    // HP, attack, defence, magic, mind, agility (percent), evasion, accuracy, EXP, money (percent)
    69, 36, 24, 154, 144, 244, 32, 92, 128, 128,
};

// Every ailment and debuff entry for this enemy is 0.
constexpr FieldEnemyTraits kTraits = {
    .shadowScale = 50,
    .races = RaceBits(0, 5, 11),
    .elements = {200, 80, 100, 100, 100, 200, 60, 100, 100},
    .ailments = {0, 0, 0, 0, 0, 0, 0},
    .debuffs = {0, 0, 0, 0, 0, 0, 0},
};

// Each of 20041, 20072 and 20073 takes about a third of rolls.
constexpr ChanceAction kActions[] = {
    {33, 20041, 0},
    {66, 20072, 0},
    {100, 20073, 0},
};

}  // namespace

CEnemy_03406::CEnemy_03406(CBattleManager* battle, int slot, int tier)
    : CEndlessEnemy(battle, slot, tier, 3406, kRow, kTraits)
{
}

void CEnemy_03406::ChooseAction()
{
    const int r = OpenTurn().r;
    UseByChance(r, kActions);
}

/*
 * Builds enemy 3502 from a fixed stat row and traits. Each turn it rolls the value from OpenTurn
 * against three rows.
 */
#include "enemies/3500/EndlessEnemies3500.h"

namespace {

constexpr EndlessEnemyRow kRow = {
    // HP, attack, defence, magic, mind, agility (percent), evasion, accuracy, EXP, money (percent)
    147, 108, 78, 18, 98, 154, 4, 128, 172, 256,
};

constexpr FieldEnemyTraits kTraits = {
    .shadowScale = 40,
    .races = RaceBits(3, 9),
    .elements = {66, 100, 100, 200, 100, 66, 150, 66, 100},
    .ailments = {0, 0, 0, 0, 0, 0, 0},
    .debuffs = {0, 0, 0, 0, 0, 0, 0},
};

// The spans are about a quarter, a quarter and a half, with 20083 taking the last half.
constexpr ChanceAction kActions[] = {
    {25, 20171, 1},
    {50, 20174, 1},
    {100, 20083, 0},
};

}  // namespace

CEnemy_03502::CEnemy_03502(CBattleManager* battle, int slot, int tier)
    : CEndlessEnemy(battle, slot, tier, 3502, kRow, kTraits)
{
}

void CEnemy_03502::ChooseAction()
{
    const int r = OpenTurn().r;
    UseByChance(r, kActions);
}

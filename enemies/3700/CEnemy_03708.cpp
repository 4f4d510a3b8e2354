/*
 * Enemy 3708 runs a four-turn cycle: odd turns use 20045 through UseOnSelf, multiples of four use
 * 20116 with 4, and turns 2, 6, 10 and so on roll the table.
 */
#include "enemies/3700/EndlessEnemies3700.h"

namespace {

constexpr EndlessEnemyRow kRow = {
    // HP, attack, defence, magic, mind, agility (percent), evasion, accuracy, EXP, money (percent)
    333, 128, 66, 78, 77, 124, 6, 122, 570, 512,
};

constexpr FieldEnemyTraits kTraits = {
    .shadowScale = 100,
    .races = RaceBits(12),
    .elements = {500, 100, 50, 100, 120, 50, 500, 50, 100},
    .ailments = {200, 200, 200, 200, 200, 200, 200},
    .debuffs = {60, 0, 60, 0, 60, 60, 60},
};

// Shares are 12, 12, 12, 12, 6, 18, 12 and 16 points, and only turns leaving remainder 2 when
// divided by four reach this table.
constexpr ChanceAction kOtherEvenTurn[] = {
    {12, 20076, 0},
    {24, 20089, 1},
    {36, 20102, 1},
    {48, 20105, 0},
    {54, 20077, 0},
    {72, 20048, 0},
    {84, 20062, 0},
    {100, 20047, 0},
};

}  // namespace

CEnemy_03708::CEnemy_03708(CBattleManager* battle, int slot, int tier)
    : CEndlessEnemy(battle, slot, tier, 3708, kRow, kTraits)
{
}

void CEnemy_03708::ChooseAction()
{
    const auto [turn, r] = OpenTurn();
    if (turn % 2 == 1) {
        UseOnSelf(20045, 30);
    } else if (turn % 4 == 0) {
        UseOnPick(20116, 0, 4);
    } else {
        UseByChance(r, kOtherEvenTurn);
    }
}

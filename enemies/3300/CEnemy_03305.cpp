/*
 * Builds enemy 3305, which uses one table on its opening turn and another on every later turn. The
 * roll from OpenTurn goes to whichever table applies.
 */
#include "enemies/3300/EndlessEnemies3300.h"

namespace {

constexpr EndlessEnemyRow kRow = {
    // HP, attack, defence, magic, mind, agility (percent), evasion, accuracy, EXP, money (percent)
    132, 54, 42, 87, 220, 166, 4, 144, 78, 112,
};

constexpr FieldEnemyTraits kTraits = {
    .shadowScale = 100,
    .races = RaceBits(0, 1, 7),
    .elements = {200, 166, 60, 60, 100, 133, 133, 100, 100},
    .ailments = {60, 100, 20, 20, 20, 0, 20},
    .debuffs = {0, 0, 0, 0, 0, 0, 0},
};

// The 40 bound gives 10000 about two rolls in five, and the 20041 row also carries a fourth value,
// 21.
constexpr ChanceAction kOpening[] = {
    {40, 10000, 0},
    {100, 20041, 0, 21},
};

// Later turns use four rows at steps of 25.
constexpr ChanceAction kLater[] = {
    {25, 20012, 1},
    {50, 20018, 1},
    {75, 20013, 0},
    {100, 20019, 0},
};

}  // namespace

CEnemy_03305::CEnemy_03305(CBattleManager* battle, int slot, int tier)
    : CEndlessEnemy(battle, slot, tier, 3305, kRow, kTraits)
{
}

void CEnemy_03305::ChooseAction()
{
    const auto [turn, r] = OpenTurn();
    // Only turn 1 matches here, so turn 2 and every turn after it fall to kLater.
    if (turn == 1) {
        UseByChance(r, kOpening);
    } else {
        UseByChance(r, kLater);
    }
}

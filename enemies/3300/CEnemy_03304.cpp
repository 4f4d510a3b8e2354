/*
 * Builds enemy 3304, which keeps two action tables and picks one by turn parity. It passes the
 * single roll from OpenTurn to whichever table the turn selects.
 */
#include "enemies/3300/EndlessEnemies3300.h"

namespace {

constexpr EndlessEnemyRow kRow = {
    // HP, attack, defence, magic, mind, agility (percent), evasion, accuracy, EXP, money (percent)
    160, 244, 50, 80, 50, 120, 10, 108, 100, 80,
};

constexpr FieldEnemyTraits kTraits = {
    .shadowScale = 40,
    .races = RaceBits(1, 3),
    .elements = {70, 100, 100, 200, 100, 100, 150, 70, 100},
    .ailments = {0, 40, 0, 100, 100, 0, 0},
    .debuffs = {0, 0, 0, 0, 0, 0, 0},
};

// This table serves odd turns, and turn 1 is the first of them. The roll splits about evenly
// between the kOnSelf row 20071 and 20077.
constexpr ChanceAction kOddTurn[] = {
    {50, 20071, kOnSelf},
    {100, 20077, 0},
};

// On even turns there are three spans of about a third each, and only 20001 carries kOnSelf.
constexpr ChanceAction kEvenTurn[] = {
    {33, 20048, 0},
    {67, 20001, kOnSelf},
    {100, 20091, 1},
};

}  // namespace

CEnemy_03304::CEnemy_03304(CBattleManager* battle, int slot, int tier)
    : CEndlessEnemy(battle, slot, tier, 3304, kRow, kTraits)
{
}

void CEnemy_03304::ChooseAction()
{
    const auto [turn, r] = OpenTurn();
    if (turn % 2 == 1) {
        UseByChance(r, kOddTurn);
    } else {
        UseByChance(r, kEvenTurn);
    }
}

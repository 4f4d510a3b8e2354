/*
 * Builds enemy 3210, which alternates by turn. Odd turns take one fixed action, and even turns
 * roll the value from OpenTurn against a two-row table.
 */
#include "enemies/3200/EndlessEnemies3200.h"

namespace {

constexpr EndlessEnemyRow kRow = {
    // HP, attack, defence, magic, mind, agility (percent), evasion, accuracy, EXP, money (percent)
    144, 70, 70, 82, 124, 140, 0, 120, 40, 112,
};

constexpr FieldEnemyTraits kTraits = {
    .shadowScale = 40,
    .races = RaceBits(3, 9),
    .elements = {70, 70, 150, 200, 100, 100, 100, 80, 100},
    .ailments = {120, 120, 0, 120, 120, 120, 40},
    .debuffs = {0, 0, 0, 0, 0, 0, 0},
};

constexpr ChanceAction kEvenTurn[] = {
    {70, 20016, 1},
    {100, 20033, 0},
};

}  // namespace

CEnemy_03210::CEnemy_03210(CBattleManager* battle, int slot, int tier)
    : CEndlessEnemy(battle, slot, tier, 3210, kRow, kTraits)
{
}

void CEnemy_03210::ChooseAction()
{
    // OpenTurn returns both the turn count and the roll, and this line binds the two by name.
    const auto [turn, r] = OpenTurn();
    // Turn 1 is odd, so turns 1, 3 and 5 use 20077, while turn 4 goes to kEvenTurn.
    if (turn % 2 == 1) {
        UseOnPick(20077, 0);
    } else {
        // On even turns the 70 bound gives 20016 about seven rolls in ten.
        UseByChance(r, kEvenTurn);
    }
}

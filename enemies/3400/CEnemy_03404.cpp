/*
 * Builds enemy 3404, which follows a fixed rule on odd turns. On even turns it tries two extra
 * chance checks before it falls back to its three-row table.
 */
#include "enemies/3400/EndlessEnemies3400.h"

namespace {

constexpr EndlessEnemyRow kRow = {
    // HP, attack, defence, magic, mind, agility (percent), evasion, accuracy, EXP, money (percent)
    200, 66, 24, 112, 156, 70, 1, 110, 170, 92,
};

constexpr FieldEnemyTraits kTraits = {
    .shadowScale = 80,
    .races = RaceBits(0, 3),
    .elements = {70, 100, 100, 200, 100, 150, 80, 70, 100},
    .ailments = {200, 200, 200, 200, 0, 0, 0},
    .debuffs = {100, 100, 100, 100, 100, 100, 100},
};

constexpr ChanceAction kEvenTurn[] = {
    {33, 20016, 0},
    {66, 20031, 0},
    {100, 20061, 0},
};

}  // namespace

CEnemy_03404::CEnemy_03404(CBattleManager* battle, int slot, int tier)
    : CEndlessEnemy(battle, slot, tier, 3404, kRow, kTraits)
{
}

void CEnemy_03404::ChooseAction()
{
    const auto [turn, r] = OpenTurn();
    if (turn % 2 == 1) {
        // Odd turns, turn 1 among them, always take this self action with the extra argument 20,
        // then return.
        UseOnSelf(20045, 20);
        return;
    }
    // DrawChance is called apart from the turn's r. The next check runs only when this one fails.
    if (DrawChance() <= 13) {
        UseOnSelf(20182, 5);
        return;
    }
    // This is a second DrawChance call, reached only after the 13 check has missed.
    if (DrawChance() <= 6) {
        UseOnSelf(20109);
        return;
    }
    // This line is reached only when both draws miss, and the table uses the turn's own r.
    UseByChance(r, kEvenTurn);
}

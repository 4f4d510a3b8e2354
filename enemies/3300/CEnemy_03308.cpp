/*
 * Builds enemy 3308, which picks between 10000 and 20028 each turn. Its odds on the first turn
 * differ from those on later turns.
 */
#include "enemies/3300/EndlessEnemies3300.h"

namespace {

constexpr EndlessEnemyRow kRow = {
    // HP, attack, defence, magic, mind, agility (percent), evasion, accuracy, EXP, money (percent)
    84, 86, 128, 10, 64, 123, 30, 90, 140, 40,
};

constexpr FieldEnemyTraits kTraits = {
    .shadowScale = 40,
    .races = RaceBits(1, 7),
    .elements = {100, 160, 100, 80, 160, 80, 100, 80, 100},
    .ailments = {30, 0, 80, 20, 80, 0, 20},
    .debuffs = {0, 0, 0, 0, 50, 50, 50},
};

// On the opening turn, the 85 bound favours 10000 on about 85 rolls in 100.
constexpr ChanceAction kOpening[] = {
    {85, 10000, 0},
    {100, 20028, 0},
};

// These are the same two actions, split evenly once turn 1 is over.
constexpr ChanceAction kLater[] = {
    {50, 10000, 0},
    {100, 20028, 0},
};

}  // namespace

CEnemy_03308::CEnemy_03308(CBattleManager* battle, int slot, int tier)
    : CEndlessEnemy(battle, slot, tier, 3308, kRow, kTraits)
{
}

void CEnemy_03308::ChooseAction()
{
    const auto [turn, r] = OpenTurn();
    // Only turn 1 takes kOpening, and every later turn takes kLater.
    if (turn == 1) {
        UseByChance(r, kOpening);
    } else {
        UseByChance(r, kLater);
    }
}

/*
 * Builds corridor enemy 3009, which uses no chance roll. It alternates two skills by turn number,
 * each through UseOnPick with 0.
 */
#include "enemies/3000/EndlessEnemies3000.h"

namespace {

constexpr EndlessEnemyRow kRow = {
    // HP, attack, defence, magic, mind, agility (percent), evasion, accuracy, EXP, money (percent)
    110, 24, 80, 106, 144, 120, 20, 120, 80, 30,
};

constexpr FieldEnemyTraits kTraits = {
    .shadowScale = 75,
    .races = RaceBits(2, 4),
    .elements = {100, 100, 100, 150, 80, 50, 200, 100, 100},
    .ailments = {0, 40, 0, 40, 500, 100, 50},
    .debuffs = {0, 0, 0, 0, 0, 0, 0},
};

}  // namespace

CEnemy_03009::CEnemy_03009(CBattleManager* battle, int slot, int tier)
    : CEndlessEnemy(battle, slot, tier, 3009, kRow, kTraits)
{
}

void CEnemy_03009::ChooseAction()
{
    const int turn = OpenTurn().turn;
    // Odd turns (1, 3, 5, ...) use 20105 and even turns use 20106. Nothing else is checked, so the
    // pair repeats every two turns.
    if (turn % 2 == 1) {
        UseOnPick(20105, 0);
    } else {
        UseOnPick(20106, 0);
    }
}

/*
 * Builds corridor enemy 3201, which uses no chance roll and alternates two skills by turn parity.
 */
#include "enemies/3200/EndlessEnemies3200.h"

namespace {

constexpr EndlessEnemyRow kRow = {
    // HP, attack, defence, magic, mind, agility (percent), evasion, accuracy, EXP, money (percent)
    70, 31, 45, 102, 166, 160, 10, 200, 88, 68,
};

constexpr FieldEnemyTraits kTraits = {
    .shadowScale = 40,
    .races = RaceBits(2, 4),
    .elements = {100, 100, 100, 140, 70, 50, 200, 100, 100},
    .ailments = {0, 40, 0, 40, 300, 100, 50},
    .debuffs = {0, 0, 0, 0, 0, 0, 0},
};

}  // namespace

CEnemy_03201::CEnemy_03201(CBattleManager* battle, int slot, int tier)
    : CEndlessEnemy(battle, slot, tier, 3201, kRow, kTraits)
{
}

void CEnemy_03201::ChooseAction()
{
    const int turn = OpenTurn().turn;
    if (turn % 2 == 1) {
        // Odd turns, starting with turn 1, use 20105 with an extra argument 30 that the even-turn
        // call to 20106 leaves out.
        UseOnPick(20105, 0, 30);
    } else {
        UseOnPick(20106, 0);
    }
}

/*
 * Enemy 3706 alternates without any roll: odd turns use 20138 through UseOnSelf with 100, and even
 * turns use 20115 through UseOnPick.
 */
#include "enemies/3700/EndlessEnemies3700.h"

namespace {

constexpr EndlessEnemyRow kRow = {
    // HP, attack, defence, magic, mind, agility (percent), evasion, accuracy, EXP, money (percent)
    244, 66, 50, 322, 500, 90, 8, 256, 100, 100,
};

constexpr FieldEnemyTraits kTraits = {
    .shadowScale = 100,
    .races = RaceBits(2),
    .elements = {100, 100, 100, 100, 500, 100, 50, 50, 100},
    .ailments = {100, 100, 100, 100, 100, 100, 128},
    .debuffs = {0, 0, 0, 0, 0, 0, 0},
};

}  // namespace

CEnemy_03706::CEnemy_03706(CBattleManager* battle, int slot, int tier)
    : CEndlessEnemy(battle, slot, tier, 3706, kRow, kTraits)
{
}

void CEnemy_03706::ChooseAction()
{
    // Only the turn field of OpenTurn's result is read, so turn 1 takes the UseOnSelf branch and
    // turn 2 the UseOnPick one.
    const int turn = OpenTurn().turn;
    if (turn % 2 == 1) {
        UseOnSelf(20138, 100);
    } else {
        UseOnPick(20115, 0);
    }
}

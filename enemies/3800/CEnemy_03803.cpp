/*
 * Enemy 3803 follows a fixed six-turn pattern with no roll, using 20041 with 11 on every turn
 * where turn % 3 is 1.
 */
#include "enemies/3800/EndlessEnemies3800.h"

namespace {

constexpr EndlessEnemyRow kRow = {
    // HP, attack, defence, magic, mind, agility (percent), evasion, accuracy, EXP, money (percent)
    589, 72, 50, 96, 125, 164, 24, 98, 1122, 1122,
};

constexpr FieldEnemyTraits kTraits = {
    .shadowScale = 100,
    .races = RaceBits(0, 1, 2, 11, 12),
    .elements = {66, 250, 100, 100, 250, 200, 66, 100, 100},
    .ailments = {0, 50, 50, 50, 0, 200, 100},
    .debuffs = {0, 0, 0, 0, 0, 0, 0},
};

}  // namespace

CEnemy_03803::CEnemy_03803(CBattleManager* battle, int slot, int tier)
    : CEndlessEnemy(battle, slot, tier, 3803, kRow, kTraits)
{
}

void CEnemy_03803::ChooseAction()
{
    const int turn = OpenTurn().turn;
    if (turn % 3 == 1) {
        UseOnPick(20041, 0, 11);
        return;
    }
    // Turns 1 and 4 of each six have already returned, so default only sees remainder 0. For
    // example, turn 8 gives 8 % 6 = 2 and uses 20019.
    switch (turn % 6) {
    case 2: UseOnPick(20019, 0); break;
    case 3: UseOnPick(20062, 0); break;
    case 5: UseOnPick(20013, 0); break;
    default: UseOnPick(20012, 1); break;  // turns 6, 12, ...
    }
}

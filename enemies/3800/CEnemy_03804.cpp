/*
 * Enemy 3804 alternates with no roll: odd turns use 10060 through UseOnSelf, and even turns use
 * 20133 through UseOnPick.
 */
#include "enemies/3800/EndlessEnemies3800.h"

namespace {

constexpr EndlessEnemyRow kRow = {
    // HP, attack, defence, magic, mind, agility (percent), evasion, accuracy, EXP, money (percent)
    550, 125, 200, 125, 44, 125, 1, 150, 500, 2000,
};

constexpr FieldEnemyTraits kTraits = {
    .shadowScale = 100,
    .races = RaceBits(1, 8),
    .elements = {50, 500, 100, 300, 500, 100, 300, 100, 100},
    .ailments = {100, 100, 100, 0, 100, 100, 100},
    .debuffs = {0, 0, 0, 0, 100, 50, 50},
};

}  // namespace

CEnemy_03804::CEnemy_03804(CBattleManager* battle, int slot, int tier)
    : CEndlessEnemy(battle, slot, tier, 3804, kRow, kTraits)
{
}

void CEnemy_03804::ChooseAction()
{
    const int turn = OpenTurn().turn;
    // Turn 1 takes the UseOnSelf branch, so the first 20133 comes on turn 2 and repeats every
    // second turn after that.
    if (turn % 2 == 1) {
        UseOnSelf(10060);
    } else {
        UseOnPick(20133, 0);
    }
}

#include "enemies/3300/EndlessEnemies3300.h"

namespace {

constexpr EndlessEnemyRow kRow = {
    // HP, attack, defence, magic, mind, agility (percent), evasion, accuracy, EXP, money (percent)
    288, 90, 18, 15, 36, 80, 8, 144, 108, 82,
};

constexpr FieldEnemyTraits kTraits = {
    .shadowScale = 40,
    .races = RaceBits(4, 5),
    .elements = {100, 100, 200, 66, 200, 100, 100, 66, 100},
    .ailments = {0, 0, 0, 0, 0, 0, 40},
    .debuffs = {0, 0, 0, 0, 0, 0, 0},
};

}  // namespace

CEnemy_03306::CEnemy_03306(CBattleManager* battle, int slot, int tier)
    : CEndlessEnemy(battle, slot, tier, 3306, kRow, kTraits)
{
}

void CEnemy_03306::ChooseAction()
{
    const int turn = OpenTurn().turn;
    // The evasion changes when the choice is made, not when the action lands, and stays so even
    // when a full queue drops the action.
    if (turn % 2 == 1) {
        UseOnSelf(20087);
        stats[StatEvasion] = 128;
    } else {
        UseOnPick(20088, 0);
        stats[StatEvasion] = 10;
    }
}

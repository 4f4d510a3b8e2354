/*
 * Enemy 3601 has no action table: after OpenTurn it uses action 20107 through UseOnPick every
 * turn, with the extra argument 26.
 */
#include "enemies/3600/EndlessEnemies3600.h"

namespace {

constexpr EndlessEnemyRow kRow = {
    // HP, attack, defence, magic, mind, agility (percent), evasion, accuracy, EXP, money (percent)
    399, 66, 77, 66, 77, 66, 8, 256, 444, 222,
};

constexpr FieldEnemyTraits kTraits = {
    .shadowScale = 66,
    .races = RaceBits(5, 11),
    .elements = {100, 100, 50, 100, 200, 50, 500, 50, 100},
    .ailments = {100, 100, 100, 100, 100, 100, 500},
    .debuffs = {100, 100, 100, 100, 100, 100, 100},
};

}  // namespace

CEnemy_03601::CEnemy_03601(CBattleManager* battle, int slot, int tier)
    : CEndlessEnemy(battle, slot, tier, 3601, kRow, kTraits)
{
}

void CEnemy_03601::ChooseAction()
{
    // OpenTurn still runs even though its turn and roll go unused here.
    OpenTurn();
    UseOnPick(20107, 0, 26);
}

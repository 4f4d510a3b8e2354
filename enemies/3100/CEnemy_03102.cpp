#include "enemies/3100/EndlessEnemies3100.h"

namespace {

constexpr EndlessEnemyRow kRow = {
    // HP, attack, defence, magic, mind, agility (percent), evasion, accuracy, EXP, money (percent)
    48, 118, 32, 33, 60, 220, 24, 98, 70, 66,
};

constexpr FieldEnemyTraits kTraits = {
    .shadowScale = 40,
    .races = RaceBits(4, 5),
    .elements = {100, 100, 175, 70, 100, 100, 100, 70, 100},
    .ailments = {0, 0, 0, 0, 0, 0, 0},
    .debuffs = {100, 100, 100, 100, 100, 100, 100},
};

}  // namespace

CEnemy_03102::CEnemy_03102(CBattleManager* battle, int slot, int tier)
    : CEndlessEnemy(battle, slot, tier, 3102, kRow, kTraits)
{
}

void CEnemy_03102::ChooseAction()
{
    OpenTurn();
    UseOnPick(20086, 0);
}

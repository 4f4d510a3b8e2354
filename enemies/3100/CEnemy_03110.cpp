#include "enemies/3100/EndlessEnemies3100.h"

namespace {

constexpr EndlessEnemyRow kRow = {
    // HP, attack, defence, magic, mind, agility (percent), evasion, accuracy, EXP, money (percent)
    73, 50, 72, 86, 112, 120, 20, 256, 72, 54,
};

constexpr FieldEnemyTraits kTraits = {
    .shadowScale = 40,
    .races = RaceBits(1, 9),
    .elements = {100, 100, 100, 100, 50, 50, 200, 200, 100},
    .ailments = {0, 0, 0, 0, 40, 40, 40},
    .debuffs = {40, 40, 40, 40, 40, 40, 40},
};

}  // namespace

CEnemy_03110::CEnemy_03110(CBattleManager* battle, int slot, int tier)
    : CEndlessEnemy(battle, slot, tier, 3110, kRow, kTraits)
{
}

void CEnemy_03110::ChooseAction()
{
    OpenTurn();
    UseOnPick(20076, 3);
}

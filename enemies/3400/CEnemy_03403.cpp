#include "enemies/3400/EndlessEnemies3400.h"

namespace {

constexpr EndlessEnemyRow kRow = {
    // HP, attack, defence, magic, mind, agility (percent), evasion, accuracy, EXP, money (percent)
    70, 80, 100, 10, 50, 550, 16, 75, 85, 200,
};

constexpr FieldEnemyTraits kTraits = {
    .shadowScale = 40,
    .races = RaceBits(1, 8),
    .elements = {100, 200, 300, 60, 60, 100, 150, 150, 100},
    .ailments = {0, 0, 0, 0, 0, 0, 0},
    .debuffs = {0, 0, 0, 0, 0, 0, 0},
};

}  // namespace

CEnemy_03403::CEnemy_03403(CBattleManager* battle, int slot, int tier)
    : CEndlessEnemy(battle, slot, tier, 3403, kRow, kTraits)
{
}

void CEnemy_03403::ChooseAction()
{
    OpenTurn();
    // Two blows a turn, each at a target drawn for itself.
    UseOnPick(10000, 0);
    UseOnPick(10000, 0);
}

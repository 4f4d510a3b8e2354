#include "enemies/3000/EndlessEnemies3000.h"

namespace {

constexpr EndlessEnemyRow kRow = {
    // HP, attack, defence, magic, mind, agility (percent), evasion, accuracy, EXP, money (percent)
    132, 16, 88, 16, 88, 86, 20, 200, 45, 66,
};

constexpr FieldEnemyTraits kTraits = {
    .shadowScale = 40,
    .races = RaceBits(6, 12),
    .elements = {100, 66, 125, 150, 100, 66, 150, 100, 100},
    .ailments = {0, 50, 50, 0, 0, 0, 50},
    .debuffs = {40, 40, 40, 40, 40, 40, 40},
};

}  // namespace

CEnemy_03006::CEnemy_03006(CBattleManager* battle, int slot, int tier)
    : CEndlessEnemy(battle, slot, tier, 3006, kRow, kTraits)
{
}

void CEnemy_03006::ChooseAction()
{
    OpenTurn();
    UseOnSelf(20079);
}

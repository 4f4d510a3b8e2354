#include "enemies/3000/EndlessEnemies3000.h"

namespace {

constexpr EndlessEnemyRow kRow = {
    // HP, attack, defence, magic, mind, agility (percent), evasion, accuracy, EXP, money (percent)
    144, 100, 80, 24, 60, 66, 1, 90, 70, 34,
};

constexpr FieldEnemyTraits kTraits = {
    .shadowScale = 120,
    .races = RaceBits(2, 12),
    .elements = {200, 70, 100, 100, 70, 100, 100, 100, 100},
    .ailments = {0, 50, 30, 0, 30, 0, 50},
    .debuffs = {0, 0, 0, 0, 0, 0, 0},
};

}  // namespace

CEnemy_03002::CEnemy_03002(CBattleManager* battle, int slot, int tier)
    : CEndlessEnemy(battle, slot, tier, 3002, kRow, kTraits)
{
}

void CEnemy_03002::ChooseAction()
{
    OpenTurn();
    UseOnPick(20095, 0);
}

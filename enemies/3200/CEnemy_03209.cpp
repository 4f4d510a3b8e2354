#include "enemies/3200/EndlessEnemies3200.h"

namespace {

constexpr EndlessEnemyRow kRow = {
    // HP, attack, defence, magic, mind, agility (percent), evasion, accuracy, EXP, money (percent)
    128, 172, 366, 48, 166, 40, 1, 92, 150, 12,
};

constexpr FieldEnemyTraits kTraits = {
    .shadowScale = 40,
    .races = RaceBits(4, 7, 8),
    .elements = {120, 100, 80, 80, 100, 100, 80, 200, 100},
    .ailments = {0, 40, 0, 40, 40, 0, 40},
    .debuffs = {0, 0, 0, 0, 0, 0, 0},
};

}  // namespace

CEnemy_03209::CEnemy_03209(CBattleManager* battle, int slot, int tier)
    : CEndlessEnemy(battle, slot, tier, 3209, kRow, kTraits)
{
}

void CEnemy_03209::ChooseAction()
{
    OpenTurn();
    UseOnPick(20131, 0);
}

#include "enemies/3300/EndlessEnemies3300.h"

namespace {

constexpr EndlessEnemyRow kRow = {
    // HP, attack, defence, magic, mind, agility (percent), evasion, accuracy, EXP, money (percent)
    84, 50, 80, 69, 132, 199, 20, 90, 88, 108,
};

constexpr FieldEnemyTraits kTraits = {
    .shadowScale = 40,
    .races = RaceBits(5),
    .elements = {100, 100, 250, 60, 80, 100, 80, 100, 100},
    .ailments = {100, 100, 0, 0, 100, 0, 40},
    .debuffs = {0, 0, 0, 0, 0, 0, 0},
};

}  // namespace

CEnemy_03309::CEnemy_03309(CBattleManager* battle, int slot, int tier)
    : CEndlessEnemy(battle, slot, tier, 3309, kRow, kTraits)
{
}

void CEnemy_03309::ChooseAction()
{
    OpenTurn();
    UseOnPick(20015, 0);
}

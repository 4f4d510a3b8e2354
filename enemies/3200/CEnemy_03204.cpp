#include "enemies/3200/EndlessEnemies3200.h"

namespace {

constexpr EndlessEnemyRow kRow = {
    // HP, attack, defence, magic, mind, agility (percent), evasion, accuracy, EXP, money (percent)
    85, 97, 60, 97, 120, 88, 48, 90, 85, 75,
};

constexpr FieldEnemyTraits kTraits = {
    .shadowScale = 40,
    .races = RaceBits(1, 5),
    .elements = {100, 60, 100, 100, 100, 60, 200, 100, 100},
    .ailments = {0, 0, 0, 0, 100, 100, 50},
    .debuffs = {0, 0, 50, 50, 100, 0, 0},
};

}  // namespace

CEnemy_03204::CEnemy_03204(CBattleManager* battle, int slot, int tier)
    : CEndlessEnemy(battle, slot, tier, 3204, kRow, kTraits)
{
}

void CEnemy_03204::ChooseAction()
{
    OpenTurn();
    UseOnPick(20089, 1);
}

#include "enemies/3100/EndlessEnemies3100.h"

namespace {

constexpr EndlessEnemyRow kRow = {
    // HP, attack, defence, magic, mind, agility (percent), evasion, accuracy, EXP, money (percent)
    50, 90, 240, 90, 120, 83, 4, 200, 55, 82,
};

constexpr FieldEnemyTraits kTraits = {
    .shadowScale = 52,
    .races = RaceBits(3),
    .elements = {66, 80, 100, 200, 100, 80, 100, 166, 100},
    .ailments = {0, 100, 0, 100, 0, 0, 50},
    .debuffs = {0, 0, 0, 0, 0, 0, 0},
};

}  // namespace

CEnemy_03108::CEnemy_03108(CBattleManager* battle, int slot, int tier)
    : CEndlessEnemy(battle, slot, tier, 3108, kRow, kTraits)
{
}

void CEnemy_03108::ChooseAction()
{
    OpenTurn();
    UseOnPick(20016, 1);
}

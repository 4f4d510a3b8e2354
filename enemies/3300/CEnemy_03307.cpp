#include "enemies/3300/EndlessEnemies3300.h"

namespace {

constexpr EndlessEnemyRow kRow = {
    // HP, attack, defence, magic, mind, agility (percent), evasion, accuracy, EXP, money (percent)
    70, 80, 188, 80, 188, 101, 8, 112, 32, 156,
};

constexpr FieldEnemyTraits kTraits = {
    .shadowScale = 40,
    .races = RaceBits(8, 11),
    .elements = {100, 100, 100, 60, 60, 200, 150, 100, 100},
    .ailments = {0, 0, 40, 80, 40, 40, 40},
    .debuffs = {40, 40, 40, 40, 40, 40, 40},
};

}  // namespace

CEnemy_03307::CEnemy_03307(CBattleManager* battle, int slot, int tier)
    : CEndlessEnemy(battle, slot, tier, 3307, kRow, kTraits)
{
}

void CEnemy_03307::ChooseAction()
{
    OpenTurn();
    UseOnPick(20092, 1);
}

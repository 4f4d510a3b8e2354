#include "enemies/3000/EndlessEnemies3000.h"

namespace {

constexpr EndlessEnemyRow kRow = {
    // HP, attack, defence, magic, mind, agility (percent), evasion, accuracy, EXP, money (percent)
    77, 10, 100, 100, 150, 100, 1, 200, 61, 50,
};

constexpr FieldEnemyTraits kTraits = {
    .shadowScale = 40,
    .races = RaceBits(2, 7, 11),
    .elements = {80, 200, 100, 70, 100, 150, 70, 120, 100},
    .ailments = {40, 40, 40, 0, 40, 0, 48},
    .debuffs = {20, 20, 20, 20, 20, 20, 20},
};

}  // namespace

CEnemy_03007::CEnemy_03007(CBattleManager* battle, int slot, int tier)
    : CEndlessEnemy(battle, slot, tier, 3007, kRow, kTraits)
{
}

void CEnemy_03007::ChooseAction()
{
    OpenTurn();
    UseOnPick(20008, 0);
}

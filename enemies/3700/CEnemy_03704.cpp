#include "enemies/3700/EndlessEnemies3700.h"

namespace {

constexpr EndlessEnemyRow kRow = {
    // HP, attack, defence, magic, mind, agility (percent), evasion, accuracy, EXP, money (percent)
    404, 566, 98, 180, 98, 40, 2, 78, 724, 320,
};

constexpr FieldEnemyTraits kTraits = {
    .shadowScale = 100,
    .races = RaceBits(3, 5),
    .elements = {80, 120, 50, 100, 150, 50, 500, 250, 100},
    .ailments = {0, 100, 0, 100, 200, 0, 154},
    .debuffs = {0, 0, 0, 0, 50, 0, 0},
};

}  // namespace

CEnemy_03704::CEnemy_03704(CBattleManager* battle, int slot, int tier)
    : CEndlessEnemy(battle, slot, tier, 3704, kRow, kTraits)
{
}

void CEnemy_03704::ChooseAction()
{
    OpenTurn();
    UseOnPick(20034, 0);
}

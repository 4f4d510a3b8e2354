#include "enemies/3500/EndlessEnemies3500.h"

namespace {

constexpr EndlessEnemyRow kRow = {
    // HP, attack, defence, magic, mind, agility (percent), evasion, accuracy, EXP, money (percent)
    440, 244, 8, 244, 144, 24, 0, 94, 234, 234,
};

constexpr FieldEnemyTraits kTraits = {
    .shadowScale = 66,
    .races = RaceBits(2, 11),
    .elements = {200, 200, 200, 200, 60, 60, 60, 60, 100},
    .ailments = {100, 100, 100, 100, 100, 100, 100},
    .debuffs = {100, 100, 100, 100, 100, 100, 100},
};

}  // namespace

CEnemy_03507::CEnemy_03507(CBattleManager* battle, int slot, int tier)
    : CEndlessEnemy(battle, slot, tier, 3507, kRow, kTraits)
{
}

void CEnemy_03507::ChooseAction()
{
    OpenTurn();
    UseOnPick(20115, 0);
}

#include "enemies/3200/EndlessEnemies3200.h"

namespace {

constexpr EndlessEnemyRow kRow = {
    // HP, attack, defence, magic, mind, agility (percent), evasion, accuracy, EXP, money (percent)
    115, 100, 95, 48, 95, 220, 2, 200, 91, 70,
};

constexpr FieldEnemyTraits kTraits = {
    .shadowScale = 70,
    .races = RaceBits(5, 12),
    .elements = {100, 100, 100, 100, 100, 50, 50, 100, 100},
    .ailments = {100, 100, 50, 0, 100, 100, 50},
    .debuffs = {50, 50, 0, 50, 50, 50, 50},
};

}  // namespace

CEnemy_03208::CEnemy_03208(CBattleManager* battle, int slot, int tier)
    : CEndlessEnemy(battle, slot, tier, 3208, kRow, kTraits)
{
}

void CEnemy_03208::ChooseAction()
{
    OpenTurn();
    // A sub-spell, not an enemy skill: it has figures of its own for a caster in an enemy slot.
    UseOnPick(1330, 0);
}

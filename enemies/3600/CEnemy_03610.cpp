/*
 * Enemy 3610 uses 20105 through UseOnPick with 7 on its first turn only, then rolls against a
 * five-row table on every later turn.
 */
#include "enemies/3600/EndlessEnemies3600.h"

namespace {

constexpr EndlessEnemyRow kRow = {
    // HP, attack, defence, magic, mind, agility (percent), evasion, accuracy, EXP, money (percent)
    368, 114, 200, 4, 56, 228, 16, 88, 354, 300,
};

constexpr FieldEnemyTraits kTraits = {
    .shadowScale = 80,
    .races = RaceBits(4, 11),
    .elements = {60, 300, 100, 100, 100, 150, 150, 150, 100},
    .ailments = {0, 70, 0, 70, 80, 0, 90},
    .debuffs = {40, 40, 40, 40, 40, 40, 40},
};

// The steps are 30, 25, 25, 10 and 10 points, so 20028 and 20033 are the rare actions, and this
// table is never read on turn 1.
constexpr ChanceAction kLater[] = {
    {30, 10000, 0},
    {55, 20097, 0},
    {80, 20046, 0},
    {90, 20028, 0},
    {100, 20033, 0},
};

}  // namespace

CEnemy_03610::CEnemy_03610(CBattleManager* battle, int slot, int tier)
    : CEndlessEnemy(battle, slot, tier, 3610, kRow, kTraits)
{
}

void CEnemy_03610::ChooseAction()
{
    const auto [turn, r] = OpenTurn();
    if (turn == 1) {
        UseOnPick(20105, 0, 7);
    } else {
        UseByChance(r, kLater);
    }
}

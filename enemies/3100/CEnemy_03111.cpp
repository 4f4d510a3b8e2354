/*
 * Builds corridor enemy 3111 and picks one of two skills each turn from the OpenTurn roll.
 */
#include "enemies/3100/EndlessEnemies3100.h"

namespace {

constexpr EndlessEnemyRow kRow = {
    // HP, attack, defence, magic, mind, agility (percent), evasion, accuracy, EXP, money (percent)
    189, 90, 22, 90, 22, 75, 1, 100, 100, 24,
};

constexpr FieldEnemyTraits kTraits = {
    .shadowScale = 40,
    .races = RaceBits(9, 12),
    .elements = {100, 100, 80, 80, 80, 100, 150, 200, 100},
    .ailments = {64, 64, 0, 32, 64, 0, 0},
    .debuffs = {0, 0, 0, 0, 0, 0, 0},
};

// Skill 20035 takes the rolls up to 66, about two thirds, and 20031 takes the remaining 34.
constexpr ChanceAction kActions[] = {
    {66, 20035, 0},
    {100, 20031, 0},
};

}  // namespace

CEnemy_03111::CEnemy_03111(CBattleManager* battle, int slot, int tier)
    : CEndlessEnemy(battle, slot, tier, 3111, kRow, kTraits)
{
}

void CEnemy_03111::ChooseAction()
{
    const int r = OpenTurn().r;
    UseByChance(r, kActions);
}

/*
 * Builds corridor enemy 3109 and picks one of two skills each turn from the OpenTurn roll.
 */
#include "enemies/3100/EndlessEnemies3100.h"

namespace {

constexpr EndlessEnemyRow kRow = {
    // HP, attack, defence, magic, mind, agility (percent), evasion, accuracy, EXP, money (percent)
    73, 90, 72, 90, 112, 128, 64, 120, 60, 74,
};

constexpr FieldEnemyTraits kTraits = {
    .shadowScale = 40,
    .races = RaceBits(3, 12),
    .elements = {70, 100, 100, 160, 160, 100, 100, 70, 100},
    .ailments = {100, 20, 0, 0, 20, 100, 50},
    .debuffs = {30, 30, 30, 30, 30, 30, 30},
};

// The 50 cutoff gives an even split: rolls up to 50 use 10000, and the rest up to 100 use 20078.
constexpr ChanceAction kActions[] = {
    {50, 10000, 0},
    {100, 20078, 0},
};

}  // namespace

CEnemy_03109::CEnemy_03109(CBattleManager* battle, int slot, int tier)
    : CEndlessEnemy(battle, slot, tier, 3109, kRow, kTraits)
{
}

void CEnemy_03109::ChooseAction()
{
    const int r = OpenTurn().r;
    UseByChance(r, kActions);
}

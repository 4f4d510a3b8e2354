/*
 * Builds corridor enemy 3105 and picks one of two skills each turn from the OpenTurn roll.
 */
#include "enemies/3100/EndlessEnemies3100.h"

namespace {

constexpr EndlessEnemyRow kRow = {
    // HP, attack, defence, magic, mind, agility (percent), evasion, accuracy, EXP, money (percent)
    106, 80, 128, 50, 64, 132, 8, 88, 78, 56,
};

constexpr FieldEnemyTraits kTraits = {
    .shadowScale = 40,
    .races = RaceBits(7, 8),
    .elements = {150, 150, 50, 50, 100, 100, 100, 200, 100},
    .ailments = {100, 40, 40, 40, 0, 0, 0},
    .debuffs = {0, 0, 50, 0, 0, 0, 0},
};

// Skill 20046 gets the rolls up to 33 and 20028 the remaining 67, so the second skill comes about
// twice as often.
constexpr ChanceAction kActions[] = {
    {33, 20046, 0},
    {100, 20028, 0},
};

}  // namespace

CEnemy_03105::CEnemy_03105(CBattleManager* battle, int slot, int tier)
    : CEndlessEnemy(battle, slot, tier, 3105, kRow, kTraits)
{
}

void CEnemy_03105::ChooseAction()
{
    const int r = OpenTurn().r;
    UseByChance(r, kActions);
}

/*
 * Builds corridor enemy 3106 and picks one of two skills each turn from the OpenTurn roll.
 */
#include "enemies/3100/EndlessEnemies3100.h"

namespace {

constexpr EndlessEnemyRow kRow = {
    // HP, attack, defence, magic, mind, agility (percent), evasion, accuracy, EXP, money (percent)
    48, 100, 250, 20, 250, 75, 4, 125, 69, 69,
};

constexpr FieldEnemyTraits kTraits = {
    .shadowScale = 80,
    .races = RaceBits(6, 8),
    .elements = {100, 75, 75, 200, 100, 100, 100, 150, 100},
    .ailments = {80, 40, 0, 20, 20, 20, 80},
    .debuffs = {0, 100, 0, 100, 0, 0, 0},
};

// The 50 cutoff splits the rolls evenly: 10000 takes those up to 50, and 20002 takes the rest up
// to 100.
constexpr ChanceAction kActions[] = {
    {50, 10000, 0},
    {100, 20002, 0},
};

}  // namespace

CEnemy_03106::CEnemy_03106(CBattleManager* battle, int slot, int tier)
    : CEndlessEnemy(battle, slot, tier, 3106, kRow, kTraits)
{
}

void CEnemy_03106::ChooseAction()
{
    const int r = OpenTurn().r;
    UseByChance(r, kActions);
}

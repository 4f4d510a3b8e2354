/*
 * Builds enemy 3211 from a constant stat row, traits and a two-row action table. Each turn it
 * picks from that table with the roll from OpenTurn.
 */
#include "enemies/3200/EndlessEnemies3200.h"

namespace {

constexpr EndlessEnemyRow kRow = {
    // HP, attack, defence, magic, mind, agility (percent), evasion, accuracy, EXP, money (percent)
    202, 100, 32, 21, 99, 70, 8, 92, 73, 86,
};

constexpr FieldEnemyTraits kTraits = {
    .shadowScale = 40,
    .races = RaceBits(2, 3),
    .elements = {60, 100, 60, 200, 100, 100, 150, 75, 100},
    .ailments = {0, 0, 0, 100, 0, 0, 0},
    .debuffs = {100, 100, 100, 100, 100, 100, 100},
};

// About two rolls in three go to 20049 and the remaining third to 20076, with no extra fields on
// either row.
constexpr ChanceAction kActions[] = {
    {66, 20049, 0},
    {100, 20076, 0},
};

}  // namespace

CEnemy_03211::CEnemy_03211(CBattleManager* battle, int slot, int tier)
    : CEndlessEnemy(battle, slot, tier, 3211, kRow, kTraits)
{
}

void CEnemy_03211::ChooseAction()
{
    const int r = OpenTurn().r;
    UseByChance(r, kActions);
}

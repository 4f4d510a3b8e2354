/*
 * Builds corridor enemy 3003 from the row and traits below. On each turn it hands the chance roll
 * from OpenTurn to the action table.
 */
#include "enemies/3000/EndlessEnemies3000.h"

namespace {

constexpr EndlessEnemyRow kRow = {
    // HP, attack, defence, magic, mind, agility (percent), evasion, accuracy, EXP, money (percent)
    72, 40, 40, 66, 100, 160, 9, 124, 50, 55,
};

constexpr FieldEnemyTraits kTraits = {
    .shadowScale = 40,
    .races = RaceBits(2, 5, 9, 11),
    .elements = {200, 70, 100, 100, 100, 70, 166, 70, 100},
    .ailments = {0, 0, 0, 40, 128, 0, 80},
    .debuffs = {0, 0, 0, 0, 0, 0, 0},
};

// The cutoffs 90 and 100 make skill 20011 the usual pick and leave 20132 only the last tenth of
// the rolls.
constexpr ChanceAction kActions[] = {
    {90, 20011, 0},
    {100, 20132, 0},
};

}  // namespace

CEnemy_03003::CEnemy_03003(CBattleManager* battle, int slot, int tier)
    : CEndlessEnemy(battle, slot, tier, 3003, kRow, kTraits)
{
}

void CEnemy_03003::ChooseAction()
{
    const int r = OpenTurn().r;
    UseByChance(r, kActions);
}

/*
 * Builds corridor enemy 3005 and picks its skill each turn from the OpenTurn roll.
 */
#include "enemies/3000/EndlessEnemies3000.h"

namespace {

constexpr EndlessEnemyRow kRow = {
    // HP, attack, defence, magic, mind, agility (percent), evasion, accuracy, EXP, money (percent)
    90, 12, 25, 90, 250, 124, 12, 88, 40, 70,
};

constexpr FieldEnemyTraits kTraits = {
    .shadowScale = 66,
    .races = RaceBits(5, 8),
    .elements = {120, 120, 100, 100, 200, 100, 66, 66, 100},
    .ailments = {0, 0, 0, 0, 50, 50, 25},
    .debuffs = {50, 50, 50, 50, 50, 50, 50},
};

// Skill 20092 takes the rolls up to the 60 cutoff and carries third value 1; 20093 takes the
// remaining 40 with third value 0.
constexpr ChanceAction kActions[] = {
    {60, 20092, 1},
    {100, 20093, 0},
};

}  // namespace

CEnemy_03005::CEnemy_03005(CBattleManager* battle, int slot, int tier)
    : CEndlessEnemy(battle, slot, tier, 3005, kRow, kTraits)
{
}

void CEnemy_03005::ChooseAction()
{
    const int r = OpenTurn().r;
    UseByChance(r, kActions);
}

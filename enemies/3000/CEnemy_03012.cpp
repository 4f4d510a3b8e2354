/*
 * Builds corridor enemy 3012 and picks one of two skills each turn from the OpenTurn roll.
 */
#include "enemies/3000/EndlessEnemies3000.h"

namespace {

constexpr EndlessEnemyRow kRow = {
    // HP, attack, defence, magic, mind, agility (percent), evasion, accuracy, EXP, money (percent)
    83, 50, 33, 100, 180, 83, 4, 150, 58, 57,
};

constexpr FieldEnemyTraits kTraits = {
    .shadowScale = 40,
    .races = RaceBits(7, 8, 11),
    .elements = {50, 250, 100, 100, 150, 100, 100, 75, 100},
    .ailments = {0, 48, 48, 0, 48, 48, 48},
    .debuffs = {0, 0, 0, 0, 0, 0, 0},
};

// Skill 20012 gets the rolls up to 40 and carries third value 1; 20013 gets the remaining 60 with
// third value 0.
constexpr ChanceAction kActions[] = {
    {40, 20012, 1},
    {100, 20013, 0},
};

}  // namespace

CEnemy_03012::CEnemy_03012(CBattleManager* battle, int slot, int tier)
    : CEndlessEnemy(battle, slot, tier, 3012, kRow, kTraits)
{
}

void CEnemy_03012::ChooseAction()
{
    const int r = OpenTurn().r;
    UseByChance(r, kActions);
}

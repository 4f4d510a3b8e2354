/*
 * Builds corridor enemy 3107 and picks one of two skills each turn from the OpenTurn roll.
 */
#include "enemies/3100/EndlessEnemies3100.h"

namespace {

constexpr EndlessEnemyRow kRow = {
    // HP, attack, defence, magic, mind, agility (percent), evasion, accuracy, EXP, money (percent)
    167, 50, 10, 88, 100, 90, 4, 200, 70, 68,
};

constexpr FieldEnemyTraits kTraits = {
    .shadowScale = 40,
    .races = RaceBits(1, 2),
    .elements = {180, 180, 60, 100, 100, 60, 60, 100, 100},
    .ailments = {100, 100, 0, 0, 100, 100, 50},
    .debuffs = {0, 0, 0, 0, 0, 0, 0},
};

// Skill 20096 takes 30 of the rolls and 20010 the other 70; both rows carry third value 1.
constexpr ChanceAction kActions[] = {
    {30, 20096, 1},
    {100, 20010, 1},
};

}  // namespace

CEnemy_03107::CEnemy_03107(CBattleManager* battle, int slot, int tier)
    : CEndlessEnemy(battle, slot, tier, 3107, kRow, kTraits)
{
}

void CEnemy_03107::ChooseAction()
{
    const int r = OpenTurn().r;
    UseByChance(r, kActions);
}

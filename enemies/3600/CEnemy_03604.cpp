/*
 * Enemy 3604 rolls once per turn over three actions, and its stats and traits are held in the
 * constant tables.
 */
#include "enemies/3600/EndlessEnemies3600.h"

namespace {

constexpr EndlessEnemyRow kRow = {
    // HP, attack, defence, magic, mind, agility (percent), evasion, accuracy, EXP, money (percent)
    258, 54, 76, 122, 220, 258, 24, 176, 666, 66,
};

constexpr FieldEnemyTraits kTraits = {
    .shadowScale = 100,
    .races = RaceBits(0, 2, 9),
    .elements = {1000, 33, 200, 200, 1000, 33, 1000, 100, 100},
    .ailments = {0, 0, 0, 0, 1000, 1000, 1000},
    .debuffs = {0, 0, 0, 0, 0, 0, 0},
};

// Shares are 55, 25 and 20 points, so action 20010 is picked more often than the other two
// combined.
constexpr ChanceAction kActions[] = {
    {55, 20010, 0},
    {80, 20058, 0},
    {100, 20108, 0},
};

}  // namespace

CEnemy_03604::CEnemy_03604(CBattleManager* battle, int slot, int tier)
    : CEndlessEnemy(battle, slot, tier, 3604, kRow, kTraits)
{
}

void CEnemy_03604::ChooseAction()
{
    const int r = OpenTurn().r;
    UseByChance(r, kActions);
}

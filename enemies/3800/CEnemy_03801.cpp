/*
 * Enemy 3801 rolls once per turn over an eight-row table that mixes plain rows with one marked
 * kOnSelf.
 */
#include "enemies/3800/EndlessEnemies3800.h"

namespace {

constexpr EndlessEnemyRow kRow = {
    // HP, attack, defence, magic, mind, agility (percent), evasion, accuracy, EXP, money (percent)
    666, 56, 66, 115, 266, 76, 1, 160, 666, 1544,
};

constexpr FieldEnemyTraits kTraits = {
    .shadowScale = 100,
    .races = RaceBits(1, 4, 9),
    .elements = {100, 100, 50, 50, 100, 250, 1000, 100, 100},
    .ailments = {100, 100, 100, 48, 100, 24, 200},
    .debuffs = {50, 50, 0, 50, 50, 50, 50},
};

// Six rows take 14 points each and the last two take 8. Three rows carry an optional fourth value:
// 2, 10 and 50.
constexpr ChanceAction kActions[] = {
    {14, 20023, 0},
    {28, 20116, 0, 2},
    {42, 20108, 1},
    {56, 20022, 1},
    {70, 20041, 0, 10},
    {84, 20102, 1},
    {92, 20062, 0},
    {100, 20138, kOnSelf, 50},
};

}  // namespace

CEnemy_03801::CEnemy_03801(CBattleManager* battle, int slot, int tier)
    : CEndlessEnemy(battle, slot, tier, 3801, kRow, kTraits)
{
}

void CEnemy_03801::ChooseAction()
{
    const int r = OpenTurn().r;
    UseByChance(r, kActions);
}

/*
 * Enemy 3806 follows the 3805 pattern, with agility growing each turn, a check of
 * OnceBelow(kPhaseWord, 20) that brings 20113, and a six-row fallback table.
 */
#include "enemies/3800/EndlessEnemies3800.h"

namespace {

constexpr EndlessEnemyRow kRow = {
    // HP, attack, defence, magic, mind, agility (percent), evasion, accuracy, EXP, money (percent)
    354, 96, 100, 124, 400, 120, 0, 100, 966, 1448,
};

constexpr FieldEnemyTraits kTraits = {
    .shadowScale = 100,
    .races = RaceBits(1, 8, 11),
    .elements = {200, 200, 200, 200, 100, 100, 66, 100, 100},
    .ailments = {100, 100, 100, 100, 100, 100, 100},
    .debuffs = {60, 0, 60, 0, 100, 50, 50},
};

// The steps are 20, 16, 16, 16, 16 and 16 points.
constexpr ChanceAction kActions[] = {
    {20, 10000, 0},
    {36, 20131, 0},
    {52, 20103, 0},
    {68, 20060, 0},
    {84, 20009, 0},
    {100, 20102, 1},
};

}  // namespace

CEnemy_03806::CEnemy_03806(CBattleManager* battle, int slot, int tier)
    : CEndlessEnemy(battle, slot, tier, 3806, kRow, kTraits)
{
}

void CEnemy_03806::ChooseAction()
{
    const int r = OpenTurn().r;
    // This is called before the branch, so it applies on every turn, including the one where 20113
    // is used.
    GrowStatByPercent(StatAgility, 6);
    if (OnceBelow(kPhaseWord, 20)) {
        UseOnPick(20113, 0);
    } else {
        UseByChance(r, kActions);
    }
}

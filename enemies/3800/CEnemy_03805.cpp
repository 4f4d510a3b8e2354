/*
 * Enemy 3805 grows its magic each turn, checks OnceBelow(kPhaseWord, 12) for a special pick, and
 * otherwise rolls a seven-row table.
 */
#include "enemies/3800/EndlessEnemies3800.h"

namespace {

constexpr EndlessEnemyRow kRow = {
    // HP, attack, defence, magic, mind, agility (percent), evasion, accuracy, EXP, money (percent)
    354, 124, 400, 94, 100, 90, 0, 100, 1448, 966,
};

constexpr FieldEnemyTraits kTraits = {
    .shadowScale = 100,
    .races = RaceBits(1, 8, 11),
    .elements = {100, 60, 100, 60, 150, 200, 200, 200, 100},
    .ailments = {100, 100, 100, 100, 100, 100, 100},
    .debuffs = {60, 0, 60, 0, 100, 50, 50},
};

// The steps are 14, 14, 14, 14, 14, 15 and 15 points.
constexpr ChanceAction kActions[] = {
    {14, 20063, 0},
    {28, 20065, 0},
    {42, 20092, 1},
    {56, 20062, 0},
    {70, 20085, 0},
    {85, 20024, 1},
    {100, 20025, 0},
};

}  // namespace

CEnemy_03805::CEnemy_03805(CBattleManager* battle, int slot, int tier)
    : CEndlessEnemy(battle, slot, tier, 3805, kRow, kTraits)
{
}

void CEnemy_03805::ChooseAction()
{
    const int r = OpenTurn().r;
    // This runs before the branch, so the growth call with 6 happens on every turn, whichever
    // action follows.
    GrowStatByPercent(StatMagic, 6);
    if (OnceBelow(kPhaseWord, 12)) {
        UseOnPick(20112, 0);
    } else {
        UseByChance(r, kActions);
    }
}

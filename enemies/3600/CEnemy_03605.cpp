/*
 * Enemy 3605 spends odd turns on 20045 through UseOnSelf with 40, and on even turns it rolls
 * across a five-row table.
 */
#include "enemies/3600/EndlessEnemies3600.h"

namespace {

constexpr EndlessEnemyRow kRow = {
    // HP, attack, defence, magic, mind, agility (percent), evasion, accuracy, EXP, money (percent)
    298, 90, 80, 90, 110, 112, 0, 90, 350, 352,
};

constexpr FieldEnemyTraits kTraits = {
    .shadowScale = 100,
    .races = RaceBits(3),
    .elements = {50, 100, 150, 300, 180, 100, 100, 50, 100},
    .ailments = {100, 100, 0, 50, 66, 0, 128},
    .debuffs = {0, 0, 0, 0, 60, 60, 60},
};

// The steps are 30, 20, 20, 15 and 15 points, and only the even-turn branch reads this table.
constexpr ChanceAction kEvenTurn[] = {
    {30, 10000, 0},
    {50, 20047, 0},
    {70, 20076, 0},
    {85, 20061, 0},
    {100, 20049, 0},
};

}  // namespace

CEnemy_03605::CEnemy_03605(CBattleManager* battle, int slot, int tier)
    : CEndlessEnemy(battle, slot, tier, 3605, kRow, kTraits)
{
}

void CEnemy_03605::ChooseAction()
{
    const auto [turn, r] = OpenTurn();
    // OpenTurn yields r on every turn, but r is used only on even turns.
    if (turn % 2 == 1) {
        UseOnSelf(20045, 40);
    } else {
        UseByChance(r, kEvenTurn);
    }
}

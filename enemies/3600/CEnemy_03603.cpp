/*
 * Enemy 3603 alternates by turn parity: odd turns use 20045 through UseOnSelf with 12, and even
 * turns roll against a six-row table.
 */
#include "enemies/3600/EndlessEnemies3600.h"

namespace {

constexpr EndlessEnemyRow kRow = {
    // HP, attack, defence, magic, mind, agility (percent), evasion, accuracy, EXP, money (percent)
    512, 112, 24, 112, 48, 80, 1, 100, 366, 300,
};

constexpr FieldEnemyTraits kTraits = {
    .shadowScale = 100,
    .races = RaceBits(2, 3),
    .elements = {66, 100, 100, 500, 100, 66, 100, 80, 100},
    .ailments = {100, 70, 20, 40, 40, 0, 100},
    .debuffs = {40, 40, 40, 40, 100, 40, 40},
};

// The steps are 16, 17, 17, 16, 17 and 17 points, and the last row uses kOnSelf in its third
// column and carries the extra value 33.
constexpr ChanceAction kEvenTurn[] = {
    {16, 20000, 0},
    {33, 20027, 0},
    {50, 20061, 0},
    {66, 20075, 0},
    {83, 20017, 0},
    {100, 20144, kOnSelf, 33},
};

}  // namespace

CEnemy_03603::CEnemy_03603(CBattleManager* battle, int slot, int tier)
    : CEndlessEnemy(battle, slot, tier, 3603, kRow, kTraits)
{
}

void CEnemy_03603::ChooseAction()
{
    const auto [turn, r] = OpenTurn();
    if (turn % 2 == 1) {
        UseOnSelf(20045, 12);
    } else {
        UseByChance(r, kEvenTurn);
    }
}

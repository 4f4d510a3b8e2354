/*
 * Defines boss 9121. Each turn it raises its agility by 20 before choosing. It uses 20113 once
 * when HP first falls below 30 %, and otherwise draws from a six-line table.
 */
#include "enemies/9100/Bosses9100.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 54, 188000, 1880, 7200, 1880, 7200, 192, 2, 100, 6000, 600},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img1/Enemy/12_",
    .shadowScale = 100,
    .races = RaceBits(8, 11),
    .elements = {200, 200, 200, 200, 100, 100, 66, 100, 100},
    .ailments = {100, 100, 100, 100, 100, 100, 100},
    .debuffs = {60, 0, 60, 0, 100, 50, 50},
    .drops = {{280, 3300}, {509, 5000}},
};

constexpr ChanceAction kTable[] = {
    {20, 10000, 0},
    {36, 20131, 0},
    {52, 20103, 0},
    {68, 20060, 0},
    {84, 20009, 0},
    {100, 20102, 1},
};

}  // namespace

CEnemy_09121::CEnemy_09121(CBattleManager* battle, int slot, int tier)
    : CBossEnemy(battle, slot, tier, 9121, kRows, kTraits)
{
}

void CEnemy_09121::ChooseAction()
{
    const int r = DrawChance();
    AdvanceTurn();
    // This runs before the threshold check, so it applies on every turn, including the turn that
    // returns with 20113.
    GrowStat(StatAgility, 20);
    if (OnceBelow(10, 30)) return Use(20113, 0);
    UseByChance(r, kTable);
}

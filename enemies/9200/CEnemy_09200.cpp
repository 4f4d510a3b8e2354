/*
 * Defines 9200. Each turn it raises its magic by 300 before choosing. It uses 20112 on turn 1 and
 * again once below 33 %, and 20116 with 4 once below 56 %. Otherwise it draws from a nine-line
 * table.
 */
#include "enemies/9200/Bosses9200.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 90, 452400, 4400, 28000, 5400, 18000, 280, 0, 100, 20000, 7000},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img1/Enemy/20_",
    .shadowScale = 100,
    .races = RaceBits(8, 11),
    .elements = {100, 60, 100, 60, 200, 200, 200, 200, 100},
    .ailments = {100, 100, 100, 100, 100, 20, 200},
    .debuffs = {60, 0, 40, 0, 100, 50, 50},
    .drops = {{299, 3300}, {283, 5000}},
};

constexpr ChanceAction kTable[] = {
    {13, 20063, 0},
    {26, 20065, 0},
    {39, 20092, 0},
    {52, 20062, 0},
    {65, 20024, 0},
    {78, 20025, 0},
    {85, 20085, 0},
    {93, 20132, 0},
    {100, 20133, 0},
};

}  // namespace

CEnemy_09200::CEnemy_09200(CBattleManager* battle, int slot, int tier)
    : CBossEnemy(battle, slot, tier, 9200, kRows, kTraits)
{
}

void CEnemy_09200::ChooseAction()
{
    const int r = DrawChance();
    const int t = AdvanceTurn();
    // This growth runs before the early returns, so by turn 5 five calls adding 300 each have run.
    GrowStat(StatMagic, 300);
    if (t == 1) return Use(20112, 0);
    if (OnceBelow(10, 33)) return Use(20112, 0);
    if (OnceBelow(11, 56)) return Use(20116, 0, 4);
    UseByChance(r, kTable);
}

/*
 * Defines 9201. Each turn it raises its agility by 24 before choosing. At its 75 %, 50 % and 25 %
 * HP steps it uses 20113, then 10060 on itself, then 20113 again. Other turns draw from a
 * four-line table.
 */
#include "enemies/9200/Bosses9200.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 90, 652000, 6200, 20000, 5000, 20000, 200, 2, 120, 21000, 7000},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img1/Enemy/20_",
    .shadowScale = 100,
    .races = RaceBits(11),
    .elements = {200, 200, 200, 200, 100, 100, 66, 100, 100},
    .ailments = {100, 100, 100, 100, 100, 100, 200},
    .debuffs = {60, 0, 60, 0, 100, 50, 50},
    .drops = {{298, 3300}, {280, 3300}},
};

constexpr ChanceAction kTable[] = {
    {20, 10000, 0},
    {60, 20131, 0},
    {85, 20103, 0},
    {100, 20060, 0},
};

}  // namespace

CEnemy_09201::CEnemy_09201(CBattleManager* battle, int slot, int tier)
    : CBossEnemy(battle, slot, tier, 9201, kRows, kTraits)
{
}

void CEnemy_09201::ChooseAction()
{
    const int r = DrawChance();
    AdvanceTurn();
    GrowStat(StatAgility, 24);
    // The three steps use separate words 10, 11 and 12. So a hit past several thresholds still
    // fires each one, one per turn in this order.
    if (OnceBelow(10, 75)) return Use(20113, 0);
    if (OnceBelow(11, 50)) return Use(10060, kOnSelf);
    if (OnceBelow(12, 25)) return Use(20113, 0);
    UseByChance(r, kTable);
}

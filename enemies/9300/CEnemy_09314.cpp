/*
 * Rematch boss 9314 spends every odd turn on 20045 at level 5 on itself, after growing its agility
 * by 40. On even turns it checks three one-time HP phases at 75%, 50% and 25%. These use 20113,
 * then 10060 on itself, then 20113 again, before it falls back on kTable.
 */
#include "enemies/9300/Bosses9300.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 136, 1588660, 17200, 256000, 4800, 256000, 720, 2, 120, 150000, 40000},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = nullptr,  // the picture of 9201, loaded by the constructor
    .shadowScale = 100,
    .races = RaceBits(9, 11),
    .elements = {200, 200, 200, 200, 100, 100, 66, 100, 100},
    .ailments = {100, 100, 100, 100, 100, 100, 200},
    .debuffs = {100, 0, 60, 0, 100, 50, 50},
    .drops = {},
};

constexpr ChanceAction kTable[] = {
    {20, 10000, 0},
    {60, 20131, 0},
    {85, 20103, 0},
    {100, 20060, 0},
};

}  // namespace

CEnemy_09314::CEnemy_09314(CBattleManager* battle, int slot, int tier)
    : CBossEnemy(battle, slot, tier, 9314, kRows, kTraits)
{
    LoadPictureOf(tier, "img1/Enemy/20_", 9201);
}

void CEnemy_09314::ChooseAction()
{
    const int r = DrawChance();
    const int t = AdvanceTurn();
    if (t % 2 == 1) {
        GrowStat(StatAgility, 40);
        return Use(20045, kOnSelf, 5);
    }
    // The phases are checked only on even turns, so a threshold crossed during an odd turn is not
    // acted on until the next even turn.
    if (OnceBelow(10, 75)) return Use(20113, 0);
    if (OnceBelow(11, 50)) return Use(10060, kOnSelf);
    if (OnceBelow(12, 25)) return Use(20113, 0);
    UseByChance(r, kTable);
}

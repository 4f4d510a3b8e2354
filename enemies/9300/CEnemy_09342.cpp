#include "enemies/9300/Bosses9300.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 132, 2166666, 14800, 60000, 18000, 120000, 640, 0, 100, 95999, 25555},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img2/Enemy/00_",
    .shadowScale = 100,
    .races = RaceBits(12),
    .elements = {125, 100, 66, 100, 120, 50, 500, 75, 100},
    .ailments = {100, 100, 100, 100, 500, 0, 500},
    .debuffs = {70, 0, 70, 0, 100, 50, 50},
    .drops = {},
};

constexpr ChanceAction kTable[] = {
    {20, 20071, 0},
    {40, 20092, 1},
    {60, 20062, 0},
    {68, 20102, 1},
    {76, 20063, 0},
    {84, 20064, 0},
    {92, 20065, 0},
    {100, 20066, 0},
};

}  // namespace

CEnemy_09342::CEnemy_09342(CBattleManager* battle, int slot, int tier)
    : CBossEnemy(battle, slot, tier, 9342, kRows, kTraits)
{
}

void CEnemy_09342::ChooseAction()
{
    const int r = DrawChance();
    const int t = AdvanceTurn();
    // Each odd turn it spends more of its guard: the skill weakens to level 1 by turn 21, and
    // its defence and mind sink with no floor, below 0 from turn 35.
    if (t % 2 == 1) {
        Use(20045, kOnSelf, t < 22 ? 8 - t / 3 : 1);
        LowerStatUnder(StatDefence, 1200, 20000);
        LowerStatUnder(StatMind, 2400, 40000);
        return;
    }
    if (t % 6 == 0) return Use(20150, 0);
    UseByChance(r, kTable);
}

#include "enemies/2100/AbyssForms2100.h"

namespace {

constexpr EndlessEnemyRow kRow = {
    // HP, attack, defence, magic, mind, agility (percent), evasion, accuracy, EXP, money (percent)
    1600, 44, 48, 150, 180, 160, 40, 120, 2440, 2800,
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img3/Enemy/0C02_",
    .shadowScale = 40,
    .races = RaceBits(0, 2),
    .elements = {88, 80, 88, 88, 400, 150, 150, 100, 100},
    .ailments = {10, 75, 90, 75, 10, 50, 500},
    .debuffs = {88, 88, 60, 88, 88, 0, 0},
};

constexpr ChanceAction kTable[] = {
    {32, 20219, 3},
    {64, 505, 0},
    {80, 20019, 0},
    {100, 506, 0},
};

// One chain of fixed turns: its word steps through the entries, one a turn, from 0 (waiting for
// its HP threshold) to the end, after which the chain never runs again.
struct ChainTurn {
    int skillId;
    int mode;
    int level;
};

constexpr ChainTurn kAbove80[] = {{20220, kOnSelf, 50}, {506, 0, 1}};
constexpr ChainTurn kAbove50[] = {{20220, kOnSelf, 50}, {20220, kOnSelf, 100}, {506, 0, 1}};
constexpr ChainTurn kAbove20[] = {{20220, kOnSelf, 50},  {20220, kOnSelf, 100}, {20220, kOnSelf, 150},
                                  {506, 0, 1},           {10060, kOnSelf, 1},   {507, 0, 1}};

struct Chain {
    int word;
    int percent;
    const ChainTurn* turns;
    int count;
};

// In order: a later chain waits until the earlier ones have run to their end.
constexpr Chain kChains[] = {
    {10, 80, kAbove80, 2},
    {11, 50, kAbove50, 3},
    {12, 20, kAbove20, 6},
};

}  // namespace

CEnemy_2102::CEnemy_2102(CBattleManager* battle, int slot, int tier)
    : CCorridorBossEnemy(battle, slot, tier, 2102, kRow, 1, kTraits)
{
}

void CEnemy_2102::ChooseAction()
{
    const int r = DrawChance();
    const int t = AdvanceTurn();
    if (t == 1) return Use(20219, 3);
    // A chain, once started, runs on whatever the HP does.
    for (const Chain& c : kChains) {
        int& step = aiScratch[c.word];
        if (step >= c.count) continue;
        if (step == 0 && !IsHpBelowPercent(c.percent)) continue;
        const ChainTurn& next = c.turns[step];
        step++;
        return Use(next.skillId, next.mode, next.level);
    }
    UseByChance(r, kTable);
}

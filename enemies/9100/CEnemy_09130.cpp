/*
 * Defines 9130. On turn 1 it uses 727, then it works through six HP phases. On the turn a phase's
 * threshold is first passed, it uses 10060 on itself and writes kCharged. On the next turn
 * SwitchWord moves that word from 1 to 2, and it uses 725 on target 3 and writes kReleased. Turns
 * with no phase step draw from kTable.
 */
#include "enemies/9100/Bosses9100.h"

namespace {

constexpr FieldEnemyRow kRows[] = {
    // test, tier, level, HP, attack, defence, magic, mind, agility, evasion, accuracy, EXP, money
    {kTierUpTo, 1, 72, 454450, 4000, 12000, 4000, 12000, 250, 4, 120, 12888, 6660},
};

constexpr FieldEnemyTraits kTraits = {
    .picturePrefix = "img1/Enemy/13_",
    .shadowScale = 100,
    .races = RaceBits(0),
    .elements = {60, 100, 100, 60, 100, 400, 400, 100, 100},
    .ailments = {75, 80, 50, 100, 100, 50, 200},
    .debuffs = {50, 50, 50, 50, 50, 50, 50},
    .drops = {{290, 3300}, {265, 5000}, {532, 6600}, {550, 10000}},
};

// Six HP phases of two turns: a charge behind a hard shell, then the release.
struct Phase {
    int below;  // percent of max HP
    int word;
};
constexpr Phase kPhases[] = {{90, 10}, {75, 11}, {60, 12}, {45, 13}, {30, 14}, {15, 15}};
// The charge raises mind and defence to ten times their released value and lowers agility from 200
// to 88.
constexpr StatWrite kCharged[] = {{StatMind, 40000}, {StatDefence, 40000}, {StatAgility, 88}};
constexpr StatWrite kReleased[] = {{StatMind, 4000}, {StatDefence, 4000}, {StatAgility, 200}};

constexpr ChanceAction kTable[] = {
    {15, 20110, 0},
    {30, 20101, 0},
    {36, 20063, 0},
    {42, 20064, 0},
    {48, 20065, 0},
    {54, 20066, 0},
    {72, 20067, 0},
    {84, 20093, 0},
    {92, 20023, 0},
    {100, 20022, 1},
};

}  // namespace

CEnemy_09130::CEnemy_09130(CBattleManager* battle, int slot, int tier)
    : CBossEnemy(battle, slot, tier, 9130, kRows, kTraits)
{
}

void CEnemy_09130::ChooseAction()
{
    const int r = DrawChance();
    const int t = AdvanceTurn();
    if (t == 1) return Use(727, 0);
    // Phases are checked in order and the first that acts ends the turn. So one hit from 95 % to
    // 50 % HP charges only the 90 % phase now; the 75 % and 60 % phases follow on later turns.
    for (const Phase& p : kPhases) {
        if (OnceBelow(p.word, p.below)) {
            Use(10060, kOnSelf);
            WriteStats(kCharged);
            return;
        }
        if (SwitchWord(p.word, 1, 2)) {
            Use(725, 3);
            WriteStats(kReleased);
            return;
        }
    }
    UseByChance(r, kTable);
}

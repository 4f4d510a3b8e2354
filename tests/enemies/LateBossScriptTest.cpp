// Scripts of the rematch, optional and deep-floor bosses under scripted GetRand: every table at
// its edges, the turns, HP phases and charges that pick their steps, the slots and status values
// they read, the stats they rewrite, and forty turns of every class at full and at 10 % HP.
#include <gtest/gtest.h>

#include <memory>

#include "BossScriptFixture.h"
#include "DragonParts.h"
#include "core/CGameSystem.h"
#include "events/CEventManager.h"

using enemy_test::BossScriptInGame;
using enemy_test::EnemyMaker;
using enemy_test::FieldEnemyClassesIn;
using enemy_test::NewDragonPart;
using enemy_test::kDragonParts;
using enemy_test::kFixed;
using enemy_test::kMode0Bound;
using enemy_test::kMode0Draw;
using enemy_test::kSlot;

namespace {

const std::vector<int> none;

// Each range case is built alone in slot 13 at the turn and HP that select its line.
class LateBossScript : public BossScriptInGame {};

}  // namespace

// The rematch tables at their edges. Alone in slot 13, 9310 calls its companions back and 9311
// and 9312 rage; their tables with company are below.
TEST_F(LateBossScript, RangesOfTheRematchScripts)
{
    const std::vector<RangeCase> cases = {
        {9301, 1, 10000, none, 99, 20007, 0, 2}, {9301, 2, 10000, none, 99, 20006, 0},
        {9301, 3, 10000, none, 26, 20040, 0}, {9301, 3, 10000, none, 27, 20000, 0},
        {9301, 3, 10000, none, 54, 20078, 0}, {9301, 3, 10000, none, 80, 20007, 0, 2},
        {9302, 1, 10000, none, 59, 20030, 0, 20}, {9302, 1, 10000, none, 60, 20031, 0, 20},
        {9302, 2, 10000, none, 0, 20015, 0},
        {9303, 1, 10000, none, 0, 20044, 0, 20}, {9303, 2, 10000, none, 19, 20015, 0},
        {9303, 2, 10000, none, 20, 10000, 0}, {9303, 2, 10000, none, 40, 20036, 0}, {9303, 2, 10000, none, 70, 20028, 0},
        {9304, 1, 10000, none, 24, 20040, 0}, {9304, 1, 10000, none, 25, 20042, 0}, {9304, 1, 10000, none, 80, 20049, 0},
        {9304, 1, 6600, none, 0, 20040, 0}, {9304, 1, 6599, none, 99, 10060, kOnSelf},
        {9304, 1, 3000, {10}, 99, 20049, 0}, {9304, 1, 2999, {10}, 99, 10060, kOnSelf},
        {9305, 1, 10000, none, 19, 20035, 0}, {9305, 1, 10000, none, 20, 20036, 0}, {9305, 1, 10000, none, 40, 20012, 1},
        {9305, 1, 10000, none, 60, 20013, 1}, {9305, 1, 10000, none, 80, 20048, 1}, {9305, 3, 10000, none, 0, 20053, kOnSelf},
        {9305, 4, 10000, none, 0, 20035, 0},
        {9306, 1, 10000, none, 0, 20128, kOnSelf, 2}, {9306, 5, 10000, none, 0, 20128, kOnSelf, 2},
        {9306, 10, 10000, none, 0, 20128, kOnSelf, 2}, {9306, 2, 10000, none, 29, 10000, 0},
        {9306, 2, 10000, none, 30, 20047, 0}, {9306, 2, 10000, none, 50, 20076, 0}, {9306, 2, 10000, none, 70, 20061, 0},
        {9306, 6, 10000, none, 85, 20049, 0},
        {9307, 1, 10000, none, 0, 20138, kOnSelf, 120}, {9307, 2, 100, none, 99, 20115, 0},
        {9307, 9, 100, none, 0, 20138, kOnSelf, 120},
        {9308, 1, 10000, none, 99, 20140, kOnSelf, 10}, {9308, 2, 4999, none, 99, 20140, kOnSelf, 10},
        {9308, 2, 5000, none, 29, 10000, 0}, {9308, 2, 10000, none, 30, 20141, 3}, {9308, 2, 10000, none, 60, 20026, 0},
        {9308, 2, 10000, none, 80, 20043, 0},
        {9309, 1, 10000, none, 0, 20045, kOnSelf, 40}, {9309, 4, 10000, none, 0, 20116, 0, 4},
        {9309, 2, 10000, none, 11, 20076, 0}, {9309, 2, 10000, none, 12, 20089, 1}, {9309, 6, 10000, none, 24, 20102, 1},
        {9309, 2, 10000, none, 36, 20105, 0}, {9309, 2, 10000, none, 48, 20077, 0}, {9309, 2, 10000, none, 54, 20048, 0},
        {9309, 10, 10000, none, 72, 20062, 0}, {9309, 2, 10000, none, 84, 20047, 0},
        {9310, 1, 10000, none, 99, 20142, kOnSelf, 2},
        {9311, 1, 10000, none, 0, 20034, 0}, {9312, 1, 10000, none, 99, 20034, 0},
        {9313, 1, 10000, none, 99, 20112, 0}, {9313, 2, 3299, none, 99, 20112, 0},
        {9313, 2, 5599, {10}, 0, 20116, 0, 4}, {9313, 2, 5600, {10}, 12, 20063, 0}, {9313, 2, 10000, none, 13, 20065, 0},
        {9313, 2, 10000, none, 26, 20092, 0}, {9313, 2, 10000, none, 39, 20062, 0}, {9313, 2, 10000, none, 52, 20024, 0},
        {9313, 2, 10000, none, 65, 20025, 0}, {9313, 2, 10000, none, 78, 20085, 0}, {9313, 2, 10000, none, 85, 20132, 0},
        {9313, 2, 10000, none, 93, 20133, 0},
        {9314, 1, 100, none, 0, 20045, kOnSelf, 5}, {9314, 2, 7499, none, 99, 20113, 0},
        {9314, 2, 4999, {10}, 99, 10060, kOnSelf}, {9314, 2, 2499, {10, 11}, 99, 20113, 0},
        {9314, 2, 10000, none, 19, 10000, 0}, {9314, 2, 10000, none, 20, 20131, 0}, {9314, 2, 10000, none, 60, 20103, 0},
        {9314, 2, 2500, {10, 11}, 85, 20060, 0},
        // Every HP step at its edge: one below it takes the step, at it the script goes on.
        {9313, 2, 3300, none, 0, 20116, 0, 4}, {9314, 2, 7500, none, 99, 20060, 0}, {9314, 2, 5000, {10}, 99, 20060, 0},
    };
    RunRangeCases(cases);
}

// Every band of every table at both ends, at the turn, HP and spent words that select the table,
// built alone in slot 13 (mode 10 then finds only the unit itself); the tables reached only in
// company or with further draws follow.
TEST_F(LateBossScript, EveryBandOfTheTablesAtBothEnds)
{
    ExpectBandsAtBothEnds({
        {9301, 3, 10000, none, {{27, 20040, 0}, {54, 20000, 0}, {80, 20078, 0}, {100, 20007, 0, 2}}},
        {9302, 1, 10000, none, {{60, 20030, 0, 20}, {100, 20031, 0, 20}}},
        {9303, 2, 10000, none, {{20, 20015, 0}, {40, 10000, 0}, {70, 20036, 0}, {100, 20028, 0}}},
        {9304, 1, 10000, none, {{25, 20040, 0}, {80, 20042, 0}, {100, 20049, 0}}},
        {9305, 1, 10000, none, {{20, 20035, 0}, {40, 20036, 0}, {60, 20012, 1}, {80, 20013, 1}, {100, 20048, 1}}},
        {9306, 2, 10000, none, {{30, 10000, 0}, {50, 20047, 0}, {70, 20076, 0}, {85, 20061, 0}, {100, 20049, 0}}},
        {9308, 2, 10000, none, {{30, 10000, 0}, {60, 20141, 3}, {80, 20026, 0}, {100, 20043, 0}}},
        {9309, 2, 10000, none, {{12, 20076, 0}, {24, 20089, 1}, {36, 20102, 1}, {48, 20105, 0}, {54, 20077, 0},
            {72, 20048, 0}, {84, 20062, 0}, {100, 20047, 0}}},
        {9313, 2, 10000, none, {{13, 20063, 0}, {26, 20065, 0}, {39, 20092, 0}, {52, 20062, 0}, {65, 20024, 0},
            {78, 20025, 0}, {85, 20085, 0}, {93, 20132, 0}, {100, 20133, 0}}},
        {9314, 2, 10000, none, {{20, 10000, 0}, {60, 20131, 0}, {85, 20103, 0}, {100, 20060, 0}}},
        {9341, 2, 10000, none, {{66, 20148, 0}, {90, 20133, 0}, {100, 20098, 0}}},
        {9341, 2, 4999, {10}, {{40, 20149, 0}, {60, 20141, 0}, {73, 20171, 0}, {86, 20098, 0}, {100, 20103, 0}}},
        {9342, 2, 10000, none, {{20, 20071, 0}, {40, 20092, 1}, {60, 20062, 0}, {68, 20102, 1}, {76, 20063, 0},
            {84, 20064, 0}, {92, 20065, 0}, {100, 20066, 0}}},
        {9343, 1, 10000, none, {{8, 20151, 1}, {16, 20157, 0}, {24, 20148, 0}, {32, 20150, 0}, {40, 20108, 0},
            {50, 20107, 0}, {58, 20089, 0}, {66, 20047, 0}, {74, 20041, 0}, {82, 20033, 0}, {90, 20022, 1},
            {100, 20023, 0}}},
        {9353, 1, 10000, none, {{12, 20105, 0}, {24, 20063, 0}, {36, 20065, 0}, {48, 20067, 0}, {60, 20101, 0},
            {72, 20043, 0}, {84, 20041, 0, 4}, {100, 20031, 0, 12}}},
        {9355, 1, 10000, none, {{40, 20042, 3}, {75, 20097, 3}, {90, 20063, 0}, {100, 20095, 0}}},
        {9356, 1, 10000, none, {{40, 20012, 1}, {60, 20064, 0}, {75, 20008, 0}, {100, 20161, 0}}},
        {9357, 1, 10000, none, {{30, 20014, 1}, {50, 20071, 0}, {75, 20084, 0}, {85, 20060, 0}, {100, 20067, 0}}},
        {9358, 1, 10000, none, {{20, 20040, 0}, {40, 20035, 0}, {45, 20030, 0}, {75, 20144, 10, 33}, {85, 20061, 0},
            {100, 20066, 0}}},
        {9400, 1, 10000, none, {{16, 20090, 3, 10}, {60, 20131, 0}, {80, 20189, 0, 30}, {100, 20190, 0, 50}}},
        {9401, 1, 10000, none, {{30, 20018, 0}, {45, 20019, 0}, {60, 20093, 0}, {70, 20103, 0}, {80, 20143, 0},
            {90, 20152, 0}, {100, 20153, 0}}},
        {9401, 1, 6599, {10}, {{15, 10000, 0}, {45, 525, 0}, {60, 525, 0, 40}, {100, 525, 0}}},
        {9402, 2, 10000, none, {{30, 10000, 3}, {50, 20174, 3}, {60, 20103, 0}, {70, 20039, 0}, {80, 20055, 0},
            {90, 20108, 0}, {100, 20182, 0}}},
        {9402, 2, 4999, {10}, {{30, 10000, 3}, {55, 20174, 3}, {70, 20103, 0}, {85, 20039, 0}, {100, 20182, 0, 5}}},
        {9403, 1, 10000, none, {{50, 10000, 0}, {100, 525, 0}}},
        {9403, 1, 5999, {10}, {{43, 10000, 0}, {86, 525, 0}, {100, 528, 0}}},
        {9360, 1, 10000, {20}, {{18, 10000, 0}, {36, 20042, 0}, {54, 20009, 0}, {78, 20057, 0}, {85, 20049, 0},
            {92, 20039, 0}, {100, 20098, 0}}},
        {9413, 1, 10000, none, {{15, 20085, 0}, {30, 20063, 0, 20}, {45, 20065, 0, 20}, {60, 20067, 0, 20},
            {80, 20180, 10, 40}, {100, 20182, 10}}},
    });
}

// The tables reached only in company, with words other than spent ones or with further draws,
// every band at both ends.
TEST_F(LateBossScript, TablesInCompanyAtBothEnds)
{
    const auto clearEnemies = [&] {
        for (int s = kFirstEnemySlot; s < kBattleSlots; s++) {
            DeleteUnit(battle->units[s]);
            battle->units[s] = nullptr;
        }
    };
    // 9310 with both companions (mode 10 weighs the three), 9311 beside them, and 9312 once every
    // enemy stands guarded and none is below 66 %, so it draws neither for a guard nor for a mend.
    CUnit* leader = Build(9310, 1, 13);
    CUnit* left = Build(9311, 1, 15);
    CUnit* right = Build(9312, 1, 16);
    ExpectBands(leader, {{14, 20063, 0}, {28, 20064, 0}, {42, 20065, 0}, {56, 20066, 0}, {70, 20067, 0},
                         {85, 20144, 10, 25}, {100, 20103, 1}});
    ExpectBands(left, {{20, 20058, 0}, {40, 20059, 0}, {60, 20060, 0}, {80, 20061, 0}, {100, 20062, 0}});
    for (CUnit* u : {leader, left, right}) u->status[11].value = u->status[13].value = 50;
    ExpectBands(right,
                {{16, 20031, 0}, {32, 20036, 0}, {50, 20041, 0}, {66, 20068, 0}, {82, 20069, 0}, {100, 20070, 0}});

    // 9351 with every enemy slot filled.
    clearEnemies();
    CUnit* u = Build(9351, 1, kSlot);
    for (int s : {12, 14, 15, 16}) Build(9351, 1, s);
    ExpectBands(u, {{25, 20022, 0}, {50, 20092, 0}, {58, 20155, 0}, {66, 20062, 0}, {74, 20033, 0}, {82, 20043, 0},
                    {90, 20102, 0}, {100, 20091, 0}},
                {.turn = 2});

    // 9352 when its own first draw (99) lets the turn count, on a turn that is not a third one.
    clearEnemies();
    u = Build(9352, 1, kSlot);
    ExpectBands(u, {{37, 20092, 1}, {43, 20156, 0}, {50, 20143, 0}, {57, 20150, 0}, {64, 20098, 0}, {71, 20093, 0},
                    {78, 20083, 0}, {85, 20084, 0}, {93, 20085, 0}, {100, 20060, 0}},
                {.after = {99}});

    // 9354 with its stones called (word 10 spent) on an odd turn: beside a stone, then alone with
    // its stat changes summing to 0.
    u = Build(9354, 1, kSlot);
    Build(9355, 1, 12);
    ExpectBands(u, {{23, 20018, 1}, {46, 20092, 1}, {69, 20091, 1}, {90, 20062, 0}, {100, 20098, 0}},
                {.words = {{10, 1}}});
    clearEnemies();
    u = Build(9354, 1, kSlot);
    ExpectBands(u, {{11, 20018, 1}, {22, 20092, 1}, {33, 20091, 1}, {44, 20062, 0}, {55, 20098, 0}, {66, 20171, 0},
                    {77, 20100, 0}, {88, 20085, 0}, {100, 20023, 0}},
                {.words = {{10, 1}}});

    // 9361 and 9362 beside the body in slot 13: 9361's table after its three weighings fail
    // (nothing raised or ailing, and a charge draw of 10 or more), and its charged table.
    clearEnemies();
    Build(9360, 1, kSlot);
    CUnit* arm = Build(9361, 1, 15);
    ExpectBands(arm, {{10, 20011, 0}, {20, 20013, 0}, {30, 20015, 0}, {40, 20017, 0}, {50, 20019, 0}, {60, 20021, 0},
                      {70, 20023, 0}, {80, 20025, 0}, {90, 20156, 0}, {100, 20169, kOnSelf}},
                {.after = {0, 0, 99}, .afterBounds = {800, 400, 99}});
    ExpectBands(arm, {{25, 20122, 0}, {50, 20132, 0}, {75, 20133, 0}, {100, 20134, 0}}, {.words = {{10, 1}}});
    arm = Build(9362, 1, 16);
    ExpectBands(arm, {{20, 20118, kOnSelf, 20}, {40, 20139, 0, 4}, {50, 20157, 0}, {70, 20108, 1}, {90, 20143, kOnSelf},
                      {100, 20102, 1}});

    // 9410 at full HP (a second draw of 99 is below HP percent + 20) and at 75 % with its breaths
    // held off and a second draw of 95 (not below 95).
    clearEnemies();
    u = Build(9410, 1, kSlot);
    ExpectBands(u, {{10, 746, 0}, {20, 745, 0}, {30, 20016, 0}, {40, 20144, kOnSelf, 10}, {55, 20108, 0},
                    {70, 20078, 0}, {85, 20060, 0}, {100, 20061, 0}},
                {.after = {99}});
    SetHpBasis(u, 7500);
    ExpectBands(u, {{50, 746, 0}, {100, 745, 0}}, {.words = {{10, 1000}, {11, 1000}}, .after = {95}});

    // 9411 at tier 1 (its ten-line table whatever its second draw), and at tier 2 at 10 % with
    // both charges spent and a second draw (99) not below its HP percent.
    u = Build(9411, 1, kSlot);
    ExpectBands(u, {{12, 753, 0}, {24, 750, 0}, {36, 751, 0}, {48, 752, 0}, {56, 20121, 3}, {62, 20161, 0},
                    {70, 20083, 0}, {80, 20042, 0}, {96, 10000, 0}, {100, 20182, 0, 61}},
                {.after = {99}});
    u = Build(9411, 2, kSlot);
    SetHpBasis(u, 1000);
    ExpectBands(u, {{24, 750, 0}, {48, 751, 0}, {72, 752, 0}, {86, 20121, 3}, {100, 753, 0}},
                {.words = {{10, 1}, {11, 1}}, .after = {99}});

    // 9412's ordinary turns in forms 1, 2 and 4, the form's own action taken (its word at 0).
    u = Build(9412, 1, kSlot);
    ExpectBands(u, {{22, 20020, 0}, {33, 20021, 0}, {44, 20093, 0}, {55, 20103, 0}, {66, 20108, 1}, {77, 20067, 0, 40},
                    {88, 20130, 0, 15}, {100, 20134, 0}},
                {.words = {{10, 1}, {31, 0}}});
    ExpectBands(u, {{12, 10000, 0}, {24, 20100, 3}, {36, 20171, 3, 10}, {48, 20148, 3}, {60, 20067, 0, 40},
                    {72, 20101, 0}, {84, 20102, 1}, {100, 20189, 0}},
                {.words = {{10, 2}, {32, 0}}});
    ExpectBands(u, {{8, 20093, 0}, {16, 20103, 0}, {25, 20108, 0}, {33, 20130, 0}, {41, 20134, 0}, {50, 20067, 0, 40},
                    {58, 20100, 3}, {66, 20171, 3, 10}, {75, 20148, 3}, {83, 20101, 0}, {91, 20102, 1},
                    {100, 20189, 0}},
                {.words = {{10, 4}, {30, 0}}});
}

// 9301 opens with its charge and release; from turn 3 a charge drawn from its table is released
// on the next turn whatever r then is.
TEST_F(LateBossScript, NineThreeOhOneReleasesEveryCharge)
{
    CUnit* u = Build(9301, 1, kSlot);
    ExpectTurn(u, {0}, 20007, 0, 2);
    ExpectTurn(u, {0}, 20006, 0);
    ExpectTurn(u, {80}, 20007, 0, 2);
    EXPECT_EQ(u->aiScratch[10], 1);
    ExpectTurn(u, {0}, 20006, 0);
    EXPECT_EQ(u->aiScratch[10], 0);
    ExpectTurn(u, {0}, 20040, 0);
}

// Below 66 %: 10060 on itself, seven turns of 20050, then 20054; a blow that also takes it below
// 30 % during the run waits for the run's end and starts a second run.
TEST_F(LateBossScript, NineThreeOhFourRunsEightTurnsAfterEachPhase)
{
    CUnit* u = Build(9304, 1, kSlot);
    SetHpBasis(u, 6000);
    ExpectTurn(u, {0}, 10060, kOnSelf);
    SetHpBasis(u, 1000);
    for (int k = 0; k < 7; k++) ExpectTurn(u, {0}, 20050, 0);
    ExpectTurn(u, {0}, 20054, 0);
    ExpectTurn(u, {0}, 10060, kOnSelf);
    for (int k = 0; k < 7; k++) ExpectTurn(u, {0}, 20050, 0);
    ExpectTurn(u, {0}, 20054, 0);
    ExpectTurn(u, {24}, 20040, 0);
}

// Defence and mind fall together by 10000 on turns 3, 5, 7 ... and rest at 100000 from turn 21.
TEST_F(LateBossScript, NineThreeOhFiveShedsItsShell)
{
    CUnit* u = Build(9305, 1, kSlot);
    struct Step {
        int turn;
        int64_t after;
    };
    const Step steps[] = {{1, 200000}, {2, 200000}, {3, 190000}, {4, 190000}, {5, 180000},
                          {19, 110000}, {20, 110000}, {21, 100000}, {22, 100000}, {23, 100000}, {40, 100000}};
    int turn = 0;
    for (const Step& s : steps) {
        while (turn < s.turn) {
            KitTest_QueueRand({0, 0});
            RunTurn(u);
            turn++;
        }
        EXPECT_EQ(u->stats[StatDefence], s.after) << s.turn;
        EXPECT_EQ(u->stats[StatMind], s.after) << s.turn;
    }
}

// 9313's magic grows by 400 on every turn; 9314's agility by 40 on its odd turns only.
TEST_F(LateBossScript, StatsThatGrowTurnByTurn)
{
    CUnit* mage = Build(9313, 1, kSlot);
    for (int k = 0; k < 2; k++) RunTurn(mage);
    EXPECT_EQ(mage->stats[StatMagic], 13600);
    CUnit* quick = Build(9314, 1, kSlot);
    const int64_t after[] = {760, 760, 800, 800};
    for (int64_t agility : after) {
        RunTurn(quick);
        EXPECT_EQ(quick->stats[StatAgility], agility);
    }
}

// 9310 with a companion standing keeps to its table and calls the pair back only when both
// slots are empty; 9311 and 9312 count the three slots each turn and take their tables while
// another stands.
TEST_F(LateBossScript, NineThreeTenAndItsCompanions)
{
    CUnit* leader = Build(9310, 1, 13);
    CUnit* left = Build(9311, 1, 15);
    CUnit* right = Build(9312, 1, 16);
    ExpectAction(leader, {14}, 20064, 0);
    ExpectAction(leader, {85}, 20103, 1);
    // Mode 10 weighs the three standing enemies at 20 each: draw 25 of 0..59 is slot 15.
    ExpectAction(leader, {70, 25}, 20144, kFixed, 25, 15, {99, 59});
    DeleteUnit(battle->units[15]);
    battle->units[15] = nullptr;
    ExpectAction(leader, {0}, 20063, 0);
    ExpectAction(right, {16, 99}, 20036, 0);
    EXPECT_EQ(right->aiScratch[50], 2);
    DeleteUnit(battle->units[16]);
    battle->units[16] = nullptr;
    ExpectAction(leader, {0}, 20142, kOnSelf, 2);

    left = Build(9311, 1, 15);
    right = Build(9312, 1, 16);
    ExpectAction(left, {19}, 20058, 0);
    ExpectAction(left, {20}, 20059, 0);
    ExpectAction(left, {80}, 20062, 0);
    EXPECT_EQ(left->aiScratch[50], 3);
    DeleteUnit(battle->units[13]);
    battle->units[13] = nullptr;
    DeleteUnit(battle->units[16]);
    battle->units[16] = nullptr;
    ExpectAction(left, {80}, 20034, 0);
    EXPECT_EQ(left->aiScratch[50], 1);
}

// 9312 draws for its guard only while some enemy is below +50 on defence or mind, guards on half
// of those draws, then offers each companion below 66 % HP a mend with a draw of its own in slot
// order; a companion at 66 % and 9312 itself are never offered one.
TEST_F(LateBossScript, NineThreeTwelveGuardsThenMends)
{
    CUnit* leader = Build(9310, 1, 13);
    CUnit* left = Build(9311, 1, 15);
    CUnit* right = Build(9312, 1, 16);
    ExpectAction(right, {0, 49}, 20143, kOnSelf);
    ExpectAction(right, {0, 50}, 20031, 0);
    ExpectAction(right, {15, 50}, 20031, 0);
    ExpectAction(right, {16, 50}, 20036, 0);
    ExpectAction(right, {99, 50}, 20070, 0);
    SetHpBasis(leader, 6599);
    SetHpBasis(left, 6599);
    SetHpBasis(right, 100);
    ExpectAction(right, {0, 50, 40, 39}, 20144, kFixed, 20, 15);
    ExpectAction(right, {0, 50, 39}, 20144, kFixed, 20, 13);
    ExpectAction(right, {49, 50, 40, 40}, 20041, 0);
    SetHpBasis(leader, 6600);
    ExpectAction(right, {50, 50, 39}, 20144, kFixed, 20, 15);
    // With every enemy raised by half on defence and mind there is no guard draw.
    for (CUnit* u : {leader, left, right}) u->status[11].value = u->status[13].value = 50;
    ExpectAction(right, {66, 39}, 20144, kFixed, 20, 15);
    left->status[13].value = 49;
    ExpectAction(right, {66, 49}, 20143, kOnSelf);
}

// Forty turns of every class, at full HP and at 10 %: r drawn first, one action a turn queued by
// the unit itself on a real slot, the turn counted. 9352 and 9360 take back the turns of 20167
// and 20130, and 9412 draws and counts only on its ordinary turns.
TEST_F(LateBossScript, EveryClassRunsFortyTurnsAtFullAndAtATenthOfItsHp)
{
    const std::vector<int> built = FieldEnemyClassesIn(9300, 9499, NewBossEnemy);
    ASSERT_FALSE(built.empty());
    struct Family {
        EnemyMaker maker;
        std::vector<int> numbers;
    };
    const Family families[] = {{NewBossEnemy, built}, {NewDragonPart, kDragonParts}};
    for (int percent : {100, 10}) {
        for (const Family& family : families) {
            maker = family.maker;
            for (int number : family.numbers) {
                SCOPED_TRACE(testing::Message() << number << " at " << percent << " % HP");
                const bool everyTurnCounts = number != 9352 && number != 9360 && number != 9412;
                CUnit* u = Build(number, 1, kSlot);
                u->hp = u->stats[StatMaxHp] * percent / 100;
                for (int turn = 1; turn <= 40; turn++) {
                    const Turn t = RunTurn(u);
                    ASSERT_EQ(t.queued.size(), 1u) << turn;
                    EXPECT_EQ(t.queued[0].caster, kSlot);
                    EXPECT_GE(t.queued[0].target, 0);
                    EXPECT_LT(t.queued[0].target, kBattleSlots);
                    if (t.drawBounds.empty()) {
                        EXPECT_EQ(number, 9412);
                    } else {
                        EXPECT_EQ(t.drawBounds[0], 99);
                    }
                    if (everyTurnCounts) {
                        EXPECT_EQ(u->aiScratch[99], turn);
                    } else {
                        EXPECT_LE(u->aiScratch[99], turn);
                    }
                }
            }
        }
    }
}

// The deep-floor tables at their edges, built alone in slot 13; 9410 and 9411 draw a second
// number on the turns that reach their tables and are tested below.
TEST_F(LateBossScript, RangesOfTheDeepFloorScripts)
{
    const std::vector<RangeCase> cases = {
        {9400, 1, 10000, none, 15, 20090, 3, 10}, {9400, 1, 10000, none, 16, 20131, 0},
        {9400, 1, 10000, none, 60, 20189, 0, 30}, {9400, 1, 10000, none, 80, 20190, 0, 50},
        {9401, 1, 10000, none, 29, 20018, 0}, {9401, 1, 10000, none, 30, 20019, 0}, {9401, 1, 10000, none, 45, 20093, 0},
        {9401, 1, 10000, none, 60, 20103, 0}, {9401, 1, 10000, none, 70, 20143, 0}, {9401, 1, 10000, none, 80, 20152, 0},
        {9401, 2, 6600, none, 90, 20153, 0}, {9401, 1, 6599, none, 0, 20152, 0}, {9401, 1, 6599, {10}, 14, 10000, 0},
        {9401, 1, 6599, {10}, 15, 525, 0}, {9401, 1, 6599, {10}, 45, 525, 0, 40}, {9401, 1, 6599, {10}, 60, 525, 0},
        {9402, 1, 10000, none, 0, 20193, kOnSelf}, {9402, 2, 2999, none, 99, 10060, kOnSelf},
        {9402, 2, 10000, none, 29, 10000, 3}, {9402, 2, 10000, none, 30, 20174, 3}, {9402, 2, 10000, none, 50, 20103, 0},
        {9402, 2, 5000, none, 60, 20039, 0}, {9402, 2, 10000, none, 70, 20055, 0}, {9402, 2, 10000, none, 80, 20108, 0},
        {9402, 2, 10000, none, 90, 20182, 0}, {9402, 2, 4999, {10}, 29, 10000, 3}, {9402, 2, 4999, {10}, 30, 20174, 3},
        {9402, 2, 4999, {10}, 55, 20103, 0}, {9402, 2, 4999, {10}, 70, 20039, 0}, {9402, 2, 4999, {10}, 85, 20182, 0, 5},
        {9403, 1, 10000, none, 49, 10000, 0}, {9403, 1, 10000, none, 50, 525, 0}, {9403, 1, 7999, none, 0, 528, 0},
        {9403, 1, 6000, {10}, 99, 525, 0}, {9403, 1, 5999, {10}, 42, 10000, 0}, {9403, 1, 5999, {10}, 43, 525, 0},
        {9403, 1, 5999, {10}, 86, 528, 0},
        // Every HP step at its edge: one below it takes the step, at it the script goes on.
        {9402, 2, 3000, none, 99, 20182, 0, 5}, {9403, 1, 8000, none, 0, 10000, 0},
    };
    RunRangeCases(cases);
    // 9413 heals and guards its side on mode 10, which finds only itself in slot 13.
    CUnit* guard = Build(9413, 1, kSlot);
    ExpectAction(guard, {14}, 20085, 0);
    ExpectAction(guard, {15}, 20063, 0, 20);
    ExpectAction(guard, {30}, 20065, 0, 20);
    ExpectAction(guard, {45}, 20067, 0, 20);
    ExpectAction(guard, {60, 0}, 20180, kFixed, 40, kSlot, {99, 19});
    ExpectAction(guard, {80, 19}, 20182, kFixed, 1, kSlot, {99, 19});
}

// 9401 cures itself on even turns while ailing or lowered, whatever its HP; never on odd turns.
// 9402 renews a raised guard on odd turns, and below 30 % charges on its next even turn and
// strikes with 20194 on the one after.
TEST_F(LateBossScript, NineFourOhOneCuresAndNineFourOhTwoGuards)
{
    CUnit* cured = Build(9401, 1, kSlot);
    cured->status[0].value = 1;
    ExpectAction(cured, {0}, 20018, 0);
    ExpectAction(cured, {0}, 20191, 0);
    cured->status[0].value = 0;
    cured->status[16].value = -1;
    SetHpBasis(cured, 100);
    ExpectAction(cured, {0}, 20152, 0);
    ExpectAction(cured, {0}, 20191, 0);
    cured->status[16].value = 0;
    ExpectAction(cured, {0}, 10000, 0);
    ExpectAction(cured, {0}, 10000, 0);

    CUnit* guard = Build(9402, 1, kSlot);
    guard->status[13].value = 1;
    ExpectAction(guard, {0}, 20192, kOnSelf, 16);
    SetHpBasis(guard, 2999);
    ExpectAction(guard, {0}, 10060, kOnSelf);
    guard->status[13].value = 0;
    ExpectAction(guard, {0}, 20193, kOnSelf);
    ExpectAction(guard, {99}, 20194, 0, 14);
    EXPECT_EQ(guard->aiScratch[10], 2);
    guard->status[11].value = 5;
    ExpectAction(guard, {0}, 20192, kOnSelf, 16);
    ExpectAction(guard, {99}, 20182, 0, 5);
}

// 9410: 748 below 84 % swaps its defence and mind and comes back five turns later; 747 below
// 70 % resists every element but "none" at 150 save one drawn with GetRand(7) at 60, and comes
// back eight turns later; its tables are chosen by a second draw against HP percent + 20.
TEST_F(LateBossScript, NineFourTenSwapsAndShiftsItsWeakPoint)
{
    CUnit* u = Build(9410, 1, kSlot);
    // At full HP every draw reaches the eight-line table.
    const std::vector<std::pair<int, int>> lines = {{9, 746}, {10, 745}, {20, 20016}, {40, 20108},
                                                    {55, 20078}, {70, 20060}, {85, 20061}};
    for (const auto& line : lines) ExpectAction(u, {line.first, 99}, line.second, 0);
    ExpectAction(u, {30, 99}, 20144, kOnSelf, 10);

    u = Build(9410, 1, kSlot);
    SetHpBasis(u, 8399);
    ExpectAction(u, {0}, 748, 0);
    EXPECT_EQ(u->stats[StatDefence], 240000);
    EXPECT_EQ(u->stats[StatMind], 12000);
    SetHpBasis(u, 6999);
    ExpectAction(u, {0, kMode0Draw.draw, 3}, 747, kFixed, 1, kMode0Draw.slot, {99, kMode0Bound, 7});
    for (int e = 0; e < 9; e++) EXPECT_EQ(u->stats[StatElementResist + e], e == 3 ? 60 : e == 8 ? 100 : 150) << e;
    // HP 69 %: draws below 89 take the table, the others the two breaths.
    ExpectAction(u, {30, 88}, 20144, kOnSelf, 10);
    ExpectAction(u, {49, 89}, 746, 0);
    ExpectAction(u, {50, 89}, 745, 0);
    ExpectAction(u, {0}, 748, 0);
    EXPECT_EQ(u->stats[StatDefence], 12000);
    EXPECT_EQ(u->stats[StatMind], 240000);
    ExpectAction(u, {0, 99}, 746, 0);
    u->aiScratch[11] = 1;
    ExpectAction(u, {0, kMode0Draw.draw, 7}, 747, kFixed, 1, kMode0Draw.slot, {99, kMode0Bound, 7});
    EXPECT_EQ(u->stats[StatElementResist + 7], 60);
    EXPECT_EQ(u->stats[StatElementResist + 3], 150);
    EXPECT_EQ(u->aiScratch[10], 3);
    EXPECT_EQ(u->aiScratch[11], 8);

    // At 84 % and at 70 % (its breath words held off for the second) neither breath comes.
    u = Build(9410, 1, kSlot);
    SetHpBasis(u, 8400);
    ExpectAction(u, {20, 0}, 20016, 0);
    u->aiScratch[10] = 9;
    SetHpBasis(u, 7000);
    ExpectAction(u, {20, 0}, 20016, 0);
}

// 9411 at tier 1 (level 199) never fills its charge and always takes its ten-line table, yet
// draws its second number; at tier 2 (level 229) it fills the charge below 60 % and below 12 %
// and leans on its first five lines whenever the second draw reaches its HP percent. Every
// eighth turn spends the charge at its level + 1.
TEST_F(LateBossScript, NineFourElevenSpendsItsChargeEveryEighthTurn)
{
    CUnit* u = Build(9411, 1, kSlot);
    SetHpBasis(u, 1000);
    const std::vector<std::pair<int, int>> lines = {{11, 753}, {12, 750}, {24, 751}, {36, 752}, {56, 20161},
                                                    {62, 20083}, {70, 20042}, {80, 10000}};
    for (const auto& line : lines) {
        u->aiScratch[99] = 0;
        ExpectAction(u, {line.first, 99}, line.second, 0);
    }
    ExpectAction(u, {48, 99}, 20121, 3);
    ExpectAction(u, {96, 99}, 20182, 0, 61);
    u->aiScratch[99] = 7;
    u->status[98].value = 10;
    ExpectAction(u, {0}, 20201, kOnSelf, 11);

    u = Build(9411, 2, kSlot);
    SetHpBasis(u, 6000);
    ExpectAction(u, {0, 99}, 750, 0);
    SetHpBasis(u, 5999);
    ExpectAction(u, {0}, 20202, kOnSelf);
    SetHpBasis(u, 1200);
    ExpectAction(u, {0, 99}, 750, 0);
    SetHpBasis(u, 1199);
    ExpectAction(u, {0}, 20202, kOnSelf);
    const std::vector<std::pair<int, int>> charged = {{23, 750}, {24, 751}, {48, 752}, {86, 753}};
    for (const auto& line : charged) {
        u->aiScratch[99] = 0;
        ExpectAction(u, {line.first, 11}, line.second, 0);
    }
    ExpectAction(u, {72, 11}, 20121, 3);
    ExpectAction(u, {72, 10}, 20042, 0);
    u->aiScratch[99] = 7;
    ExpectAction(u, {0}, 20201, kOnSelf, 1);
}

// 9412 through its four forms: its first turn takes form 1; each form's own action comes first
// and again after every ordinary turn; only ordinary turns draw and count, so t runs on across
// the forms. The falls that move it to forms 2 and 3 are the battle's (set here by hand).
TEST_F(LateBossScript, NineFourTwelveThroughItsForms)
{
    CUnit* u = Build(9412, 1, kSlot);
    u->status[0].value = 4;
    u->status[11].value = -20;
    ExpectAction(u, {}, 20205, kOnSelf, 14);
    EXPECT_EQ(u->aiScratch[10], 1);
    EXPECT_EQ(u->stats[StatDefence], 9600);
    EXPECT_EQ(u->stats[StatMind], 132000);
    EXPECT_EQ(u->stats[StatAgility], 1400);
    EXPECT_EQ(u->stats[StatAilmentResist + 1], 90);
    EXPECT_EQ(u->stats[StatElementResist + kElementSpirit], 50);
    EXPECT_EQ(u->status[0].value, 0);
    EXPECT_EQ(u->status[11].value, 0);
    EXPECT_EQ(u->aiScratch[99], 0);

    ExpectAction(u, {}, 20203, kOnSelf, 12);
    ExpectAction(u, {21}, 20020, 0);
    EXPECT_EQ(u->aiScratch[99], 1);
    ExpectAction(u, {}, 20203, kOnSelf, 12);
    ExpectAction(u, {66}, 20067, 0, 40);
    ExpectAction(u, {}, 20203, kOnSelf, 12);
    ExpectAction(u, {65}, 20108, 1);
    ExpectAction(u, {}, 20203, kOnSelf, 12);
    ExpectAction(u, {0}, 20186, 0);
    EXPECT_EQ(u->aiScratch[99], 4);

    u->aiScratch[10] = 2;
    ExpectAction(u, {}, 20204, kOnSelf, 12);
    ExpectAction(u, {11}, 10000, 0);
    ExpectAction(u, {}, 20204, kOnSelf, 12);
    ExpectAction(u, {24}, 20171, 3, 10);
    ExpectAction(u, {}, 20204, kOnSelf, 12);
    ExpectAction(u, {0}, 20191, 0);
    EXPECT_EQ(u->aiScratch[99], 7);

    u->aiScratch[10] = 3;
    ExpectAction(u, {}, 20208, kOnSelf, 14);
    Build(9413, 1, 12);
    Build(9413, 1, 14);
    ExpectAction(u, {}, 20215, kOnSelf, 18);
    DeleteUnit(battle->units[12]);
    battle->units[12] = nullptr;
    ExpectAction(u, {}, 20215, kOnSelf, 18);
    DeleteUnit(battle->units[14]);
    battle->units[14] = nullptr;
    ExpectAction(u, {}, 756, 0);
    u->status[2].value = 3;
    ExpectAction(u, {}, 20214, kOnSelf, 14);
    EXPECT_EQ(u->aiScratch[10], 4);
    EXPECT_EQ(u->stats[StatAilmentResist + 1], 30);
    EXPECT_EQ(u->status[2].value, 0);
    ExpectAction(u, {}, 20207, kOnSelf, 14);
    ExpectAction(u, {7}, 20093, 0);
    EXPECT_EQ(u->aiScratch[99], 8);
    struct Line {
        int r;
        int skill;
        int mode;
        int level;
    };
    const Line lines[] = {{8, 20103, 0, 1},    {16, 20108, 0, 1}, {25, 20130, 0, 1},  {33, 20134, 0, 1},
                          {41, 20067, 0, 40},  {50, 20100, 3, 1}, {58, 20171, 3, 10}, {66, 20148, 3, 1},
                          {75, 20101, 0, 1},   {83, 20102, 1, 1}, {91, 20189, 0, 1}};
    for (const Line& line : lines) {
        ExpectAction(u, {}, 20207, kOnSelf, 14);
        ExpectAction(u, {line.r}, line.skill, line.mode, line.level);
    }
}

// The optional bosses' tables at their edges, built alone in slot 13 (9351 then refills the
// empty slots, 9354 calls its stones first unless word 10 is spent, 9361 and 9362 call the body
// back, so those are tested with company below).
TEST_F(LateBossScript, RangesOfTheOptionalScripts)
{
    const std::vector<RangeCase> cases = {
        {9341, 1, 10000, none, 99, 20045, kOnSelf, 4}, {9341, 2, 5999, none, 99, 20139, 0},
        {9341, 2, 2999, {10}, 99, 20139, 0}, {9341, 2, 5000, {10, 11}, 65, 20148, 0},
        {9341, 2, 10000, none, 66, 20133, 0}, {9341, 2, 10000, none, 90, 20098, 0},
        {9341, 2, 4999, {10}, 39, 20149, 0}, {9341, 2, 4999, {10}, 40, 20141, 0}, {9341, 2, 4999, {10}, 60, 20171, 0},
        {9341, 2, 4999, {10}, 73, 20098, 0}, {9341, 2, 4999, {10}, 86, 20103, 0},
        {9342, 1, 10000, none, 0, 20045, kOnSelf, 8}, {9342, 7, 10000, none, 0, 20045, kOnSelf, 6},
        {9342, 21, 10000, none, 0, 20045, kOnSelf, 1}, {9342, 23, 10000, none, 0, 20045, kOnSelf, 1},
        {9342, 6, 10000, none, 0, 20150, 0}, {9342, 2, 10000, none, 19, 20071, 0}, {9342, 2, 10000, none, 20, 20092, 1},
        {9342, 2, 10000, none, 40, 20062, 0}, {9342, 2, 10000, none, 60, 20102, 1}, {9342, 2, 10000, none, 68, 20063, 0},
        {9342, 2, 10000, none, 76, 20064, 0}, {9342, 2, 10000, none, 84, 20065, 0}, {9342, 2, 10000, none, 92, 20066, 0},
        {9343, 1, 7999, none, 99, 20151, 1}, {9343, 1, 5999, {10}, 99, 20151, 1},
        {9343, 1, 3999, {10, 11}, 99, 20151, 1}, {9343, 1, 1999, {10, 11, 12}, 99, 20151, 1},
        {9343, 1, 10000, none, 7, 20151, 1}, {9343, 1, 10000, none, 8, 20157, 0}, {9343, 1, 10000, none, 16, 20148, 0},
        {9343, 1, 10000, none, 24, 20150, 0}, {9343, 1, 10000, none, 32, 20108, 0}, {9343, 1, 10000, none, 40, 20107, 0},
        {9343, 1, 10000, none, 50, 20089, 0}, {9343, 1, 10000, none, 58, 20047, 0}, {9343, 1, 10000, none, 66, 20041, 0},
        {9343, 1, 10000, none, 74, 20033, 0}, {9343, 1, 10000, none, 82, 20022, 1}, {9343, 1, 10000, none, 90, 20023, 0},
        {9353, 4, 10000, none, 99, 20158, 0}, {9353, 2, 10000, none, 11, 20105, 0}, {9353, 3, 10000, none, 12, 20063, 0},
        {9353, 1, 10000, none, 24, 20065, 0}, {9353, 1, 10000, none, 36, 20067, 0}, {9353, 1, 10000, none, 48, 20101, 0},
        {9353, 1, 10000, none, 60, 20043, 0}, {9353, 1, 10000, none, 72, 20041, 0, 4},
        {9353, 1, 10000, none, 84, 20031, 0, 12},
        {9355, 1, 10000, none, 39, 20042, 3}, {9355, 1, 10000, none, 40, 20097, 3}, {9355, 1, 10000, none, 75, 20063, 0},
        {9355, 1, 10000, none, 90, 20095, 0},
        {9356, 1, 10000, none, 39, 20012, 1}, {9356, 1, 10000, none, 40, 20064, 0}, {9356, 1, 10000, none, 60, 20008, 0},
        {9356, 1, 10000, none, 75, 20161, 0},
        {9357, 1, 10000, none, 29, 20014, 1}, {9357, 1, 10000, none, 30, 20071, 0}, {9357, 1, 10000, none, 50, 20084, 0},
        {9357, 1, 10000, none, 75, 20060, 0}, {9357, 1, 10000, none, 85, 20067, 0},
        {9358, 1, 10000, none, 19, 20040, 0}, {9358, 1, 10000, none, 20, 20035, 0}, {9358, 1, 10000, none, 40, 20030, 0},
        {9358, 1, 10000, none, 85, 20066, 0}, {9358, 1, 10000, none, 75, 20061, 0},
        {9359, 1, 10000, none, 99, 20126, kOnSelf},
        // Every HP step at its edge: one below it takes the step, at it the script goes on (9343 with
        // its coin steps spent where they would come first).
        {9341, 2, 6000, none, 99, 20098, 0}, {9341, 2, 3000, {10}, 99, 20103, 0},
        {9343, 1, 8000, none, 99, 20023, 0}, {9343, 1, 6000, {10}, 99, 20023, 0},
        {9343, 1, 4000, {10, 11, 14}, 99, 20023, 0}, {9343, 1, 2000, {10, 11, 12, 14, 15}, 99, 20023, 0},
    };
    RunRangeCases(cases);
    // 9358's heal of an enemy: mode 10 finds only itself in slot 13.
    CUnit* stone = Build(9358, 1, kSlot);
    ExpectAction(stone, {45, 0}, 20144, kFixed, 33, kSlot, {99, 19});
}

// 9341 quickens by 24 on every turn; its HP phases and tables wait for its even turns.
TEST_F(LateBossScript, NineThreeFortyOneQuickensAndKeepsItsOddTurns)
{
    CUnit* u = Build(9341, 1, kSlot);
    SetHpBasis(u, 2000);
    ExpectAction(u, {99}, 20045, kOnSelf, 4);
    ExpectAction(u, {99}, 20139, 0);
    ExpectAction(u, {99}, 20045, kOnSelf, 4);
    ExpectAction(u, {99}, 20139, 0);
    ExpectAction(u, {99}, 20045, kOnSelf, 4);
    ExpectAction(u, {99}, 20103, 0);
    EXPECT_EQ(u->stats[StatAgility], 754 + 24 * 6);
}

// 9342's defence and mind: 20000 and 40000 after its first turn, then 1200 and 2400 lower on each
// odd turn with no floor, so from turn 35 both stand below 0.
TEST_F(LateBossScript, NineThreeFortyTwoSinksBelowZero)
{
    CUnit* u = Build(9342, 1, kSlot);
    struct Step {
        int turn;
        int64_t defence, mind;
    };
    const Step steps[] = {{1, 20000, 40000}, {2, 20000, 40000}, {3, 18800, 37600}, {33, 800, 1600},
                          {34, 800, 1600}, {35, -400, -800}, {37, -1600, -3200}, {40, -2800, -5600}};
    int turn = 0;
    for (const Step& s : steps) {
        while (turn < s.turn) {
            RunTurn(u);
            turn++;
        }
        EXPECT_EQ(u->stats[StatDefence], s.defence) << s.turn;
        EXPECT_EQ(u->stats[StatMind], s.mind) << s.turn;
    }
}

// 9343 hit from full HP to 10 % in one blow: one 20151 a turn for its 80, 60, 40 and 20 %
// phases, then one coin turn each for 50 % and 30 %, then its table.
TEST_F(LateBossScript, NineThreeFortyThreeTakesItsPhasesOneByOne)
{
    CUnit* u = Build(9343, 1, kSlot);
    SetHpBasis(u, 1000);
    for (int k = 0; k < 4; k++) ExpectAction(u, {99}, 20151, 1);
    ExpectAction(u, {99, 1}, 20152, 1, 1, -1, {99, 1});
    ExpectAction(u, {99, 0}, 20153, 1, 1, -1, {99, 1});
    ExpectAction(u, {99}, 20023, 0);

    // The coin steps at their edges, the 20151 steps spent: at 50 % and 30 % no coin is drawn.
    u = Build(9343, 1, kSlot);
    for (int w : {10, 11, 12, 13}) u->aiScratch[w] = 2;
    SetHpBasis(u, 5000);
    ExpectAction(u, {99}, 20023, 0);
    SetHpBasis(u, 4999);
    ExpectAction(u, {99, 1}, 20152, 1, 1, -1, {99, 1});
    SetHpBasis(u, 3000);
    ExpectAction(u, {99}, 20023, 0);
    SetHpBasis(u, 2999);
    ExpectAction(u, {99, 0}, 20153, 1, 1, -1, {99, 1});
}

// 9351 alone in slot 13 on its first turn: its shell drops to 48000 and it fills the empty slots;
// with all five slots held it takes its table, and a built copy carries the event's first filling.
TEST_F(LateBossScript, NineThreeFiftyOneShedsItsShellAndFillsTheSlots)
{
    CUnit* u = Build(9351, 1, kSlot);
    EXPECT_EQ(u->aiScratch[21], 1);
    ExpectAction(u, {99}, 20154, kOnSelf);
    EXPECT_EQ(u->stats[StatDefence], 48000);
    EXPECT_EQ(u->stats[StatMind], 48000);
    for (int s : {12, 14, 15, 16}) Build(9351, 1, s);
    const std::vector<std::pair<int, int>> lines = {{24, 20022}, {25, 20092}, {50, 20155}, {58, 20062},
                                                    {66, 20033}, {74, 20043}, {82, 20102}, {90, 20091}};
    for (const auto& line : lines) ExpectAction(u, {line.first}, line.second, 0);
    DeleteUnit(battle->units[16]);
    battle->units[16] = nullptr;
    ExpectAction(u, {0}, 20154, kOnSelf);
}

// 9352 draws for 20167 on every turn and does not count that turn; turns divisible by 3 draw
// again for 20169, and counted turn 9 brings 20168 at level 100 when that draw fails.
TEST_F(LateBossScript, NineThreeFiftyTwoCountsOnlyItsOtherTurns)
{
    CUnit* u = Build(9352, 1, kSlot);
    ExpectAction(u, {0, 39}, 20167, 0, 1, -1, {99, 99});
    EXPECT_EQ(u->aiScratch[99], 0);
    ExpectAction(u, {36, 40}, 20092, 1);
    ExpectAction(u, {37, 40}, 20156, 0);
    ExpectAction(u, {43, 40, 65}, 20169, kOnSelf);
    EXPECT_EQ(u->aiScratch[99], 3);
    u->aiScratch[99] = 8;
    ExpectAction(u, {50, 40, 66}, 20168, kOnSelf, 100);
    u->aiScratch[99] = 17;
    ExpectAction(u, {99, 40, 0}, 20169, kOnSelf);
    u->aiScratch[99] = 10;
    const std::vector<std::pair<int, int>> lines = {{50, 20150}, {57, 20098}, {64, 20093}, {71, 20083},
                                                    {78, 20084}, {85, 20085}, {93, 20060}};
    for (const auto& line : lines) {
        u->aiScratch[99] = 10;
        ExpectAction(u, {line.first, 99}, line.second, 0, 1, -1, {99, 99});
    }
    u->aiScratch[99] = 10;
    ExpectAction(u, {43, 99}, 20143, 0, 1, -1, {99, 99});
}

// 9354 calls its four stones on its first turn; while any stands its even turns guard at
// 3 x (standing - 1); alone its even turns set its agility to 900, and its odd turns answer a
// sum of stat changes of 150 or more, or of -75 or less, with 20160.
TEST_F(LateBossScript, NineThreeFiftyFourAndItsStones)
{
    CUnit* u = Build(9354, 1, kSlot);
    ExpectAction(u, {99}, 20159, kOnSelf);
    EXPECT_EQ(u->aiScratch[10], 1);
    for (int s : {12, 14, 15, 16}) Build(9355, 1, s);
    ExpectAction(u, {99}, 20045, kOnSelf, 12);
    ExpectAction(u, {22}, 20018, 1);
    for (int s : {12, 14, 15}) {
        DeleteUnit(battle->units[s]);
        battle->units[s] = nullptr;
    }
    ExpectAction(u, {99}, 20045, kOnSelf, 3);
    ExpectAction(u, {89}, 20062, 0);
    DeleteUnit(battle->units[16]);
    battle->units[16] = nullptr;
    ExpectAction(u, {99}, 20170, kOnSelf);
    EXPECT_EQ(u->stats[StatAgility], 900);
    struct Case {
        int changes[5];
        int r;
        int skill;
        int mode;
    };
    const Case cases[] = {
        {{100, 50, 0, 0, 0}, 99, 20160, 0}, {{100, 49, 0, 0, 0}, 10, 20018, 1}, {{-50, -25, 0, 0, 0}, 99, 20160, 0},
        {{-50, -24, 0, 0, 0}, 11, 20092, 1}, {{0, 0, 0, 0, 0}, 33, 20062, 0}, {{0, 0, 0, 0, 0}, 55, 20171, 0},
        {{0, 0, 0, 0, 0}, 66, 20100, 0}, {{0, 0, 0, 0, 0}, 77, 20085, 0}, {{0, 0, 0, 0, 0}, 88, 20023, 0},
        {{0, 0, 0, 0, 0}, 44, 20098, 0}, {{0, 0, 0, 0, 0}, 22, 20091, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.r);
        for (int k = 0; k < 5; k++) u->status[10 + k].value = c.changes[k];
        u->aiScratch[99] = 6;
        ExpectAction(u, {c.r}, c.skill, c.mode);
    }
}

// 9360 without its arms calls out once between its own actions (the call is no turn); its turns
// 3, 6, 9 and 12 of each cycle of twelve are fixed, and the charge of turn 12 is spent on 13.
TEST_F(LateBossScript, NineThreeSixtyCyclesAndCallsOutAlone)
{
    CUnit* body = Build(9360, 1, kSlot);
    Build(9361, 1, 15);
    ExpectAction(body, {17}, 10000, 0);
    ExpectAction(body, {18}, 20042, 0);
    ExpectAction(body, {99}, 20127, 3);
    const std::vector<std::pair<int, int>> lines = {{36, 20009}, {54, 20057}, {78, 20049}, {85, 20039}, {92, 20098}};
    for (const auto& line : lines) {
        body->aiScratch[99] = 3;
        ExpectAction(body, {line.first}, line.second, 0);
    }
    body->aiScratch[99] = 5;
    ExpectAction(body, {0}, 20121, 3);
    body->aiScratch[99] = 8;
    ExpectAction(body, {0}, 20148, 0);
    body->aiScratch[99] = 11;
    ExpectAction(body, {0}, 10060, kOnSelf);
    DeleteUnit(battle->units[15]);
    battle->units[15] = nullptr;
    ExpectAction(body, {0}, 20130, 0);
    EXPECT_EQ(body->aiScratch[99], 12);
    ExpectAction(body, {0}, 20111, kOnSelf);
    EXPECT_EQ(body->aiScratch[99], 13);
    ExpectAction(body, {0}, 10000, 0);
    ExpectAction(body, {0}, 20130, 0);
    EXPECT_EQ(body->aiScratch[99], 14);
}

// The arms call the body back at once when slot 13 is empty. 9361 spends its charge on its
// four-line table, then weighs the front row's raised stats against GetRand(800) and its own
// side's ailments and lowered stats (made positive) against GetRand(400).
TEST_F(LateBossScript, TheArmsOfTheBody)
{
    CUnit* right = Build(9361, 1, 15);
    CUnit* left = Build(9362, 1, 16);
    ExpectAction(right, {99}, 20120, kOnSelf);
    ExpectAction(left, {99}, 20120, kOnSelf);
    CUnit* body = Build(9360, 1, kSlot);
    ExpectAction(left, {19}, 20118, kOnSelf, 20);
    ExpectAction(left, {20}, 20139, 0, 4);
    ExpectAction(left, {50}, 20108, 1);
    ExpectAction(left, {70}, 20143, kOnSelf);
    ExpectAction(left, {40}, 20157, 0);
    ExpectAction(left, {90}, 20102, 1);

    // Nothing raised or ailing: both weighings are drawn and fail, then the charge draw.
    ExpectAction(right, {0, 0, 0, 10}, 20011, 0, 1, -1, {99, 800, 400, 99});
    ExpectAction(right, {89, 0, 0, 10}, 20156, 0, 1, -1, {99, 800, 400, 99});
    ExpectAction(right, {90, 0, 0, 10}, 20169, kOnSelf, 1, -1, {99, 800, 400, 99});
    ExpectAction(right, {0, 0, 0, 9}, 10060, kOnSelf, 1, -1, {99, 800, 400, 99});
    const std::vector<std::pair<int, int>> charged = {{24, 20122}, {25, 20132}, {50, 20133}, {99, 20134}};
    for (size_t k = 0; k < charged.size(); k++) {
        right->aiScratch[10] = 1;
        ExpectAction(right, {charged[k].first}, charged[k].second, 0);
        EXPECT_EQ(right->aiScratch[10], 0);
    }
    // Front row raised by 30 and 20, another member lowered by 10: draws below 40 strip them.
    battle->units[0]->status[10].value = 30;
    battle->units[2]->status[14].value = 20;
    battle->units[1]->status[11].value = -10;
    ExpectAction(right, {0, 39}, 20161, 0, 1, -1, {99, 800});
    ExpectAction(right, {0, 40, 0, 10}, 20011, 0, 1, -1, {99, 800, 400, 99});
    // Its side: the body poisoned and lowered by 20, the left arm lowered by 5: |-30 - 20 - 5| = 55.
    body->status[0].value = 3;
    body->status[12].value = -20;
    left->status[14].value = -5;
    left->status[10].value = 40;
    ExpectAction(right, {0, 40, 54}, 20119, kOnSelf, 1, -1, {99, 800, 400});
    ExpectAction(right, {0, 40, 55, 10}, 20011, 0, 1, -1, {99, 800, 400, 99});
}

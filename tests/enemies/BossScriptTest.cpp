// Boss scripts under scripted GetRand: each range of each table at its edges, the HP phases and
// charges, the turn cycles, and ten turns of every class at full and at 10 % HP.
#include <gtest/gtest.h>

#include "BossScriptFixture.h"

using enemy_test::BossScript;
using enemy_test::FieldEnemyClassesIn;
using enemy_test::kSlot;

// Each table's lines at their edges, at the HP and turn that select the table. HP is given in
// hundredths of a percent of max HP (10000 = full); words name the one-shot flags already spent.
TEST_F(BossScript, RangesOfTheScripts)
{
    struct Case {
        int number;
        int turn;
        int hpBasis;  // HP = max HP x hpBasis / 10000
        std::vector<int> spentWords;
        int r;
        int skill;
        int mode;  // PickTarget mode, or kOnSelf
        int level = 1;
    };
    const std::vector<int> none;
    const std::vector<int> w10to12 = {10, 11, 12};
    const std::vector<int> w10to13 = {10, 11, 12, 13};
    const Case cases[] = {
        {8001, 1, 10000, none, 49, 10000, 0}, {8001, 1, 10000, none, 50, 20028, 0}, {8001, 1, 10000, none, 99, 20028, 0},
        {8001, 1, 7400, none, 0, 20026, 0},
        {8002, 1, 10000, none, 99, 10000, 0}, {8002, 3, 100, none, 0, 10000, 0},
        {8040, 1, 10000, none, 29, 10000, 0}, {8040, 1, 10000, none, 30, 20046, 0},
        {8040, 1, 5000, w10to12, 0, 10000, 0}, {8040, 1, 4999, w10to12, 39, 20046, 0},
        {8040, 1, 4999, w10to12, 40, 20046, 3}, {8040, 1, 4999, w10to12, 59, 20046, 3},
        {8040, 1, 4999, w10to12, 60, 20046, 0}, {8040, 1, 7999, none, 99, 20047, 3},
        {8061, 1, 10000, none, 74, 10000, 0}, {8061, 1, 10000, none, 75, 627, 0},
        {8061, 1, 7999, none, 32, 10000, 0}, {8061, 1, 7999, none, 33, 625, 0}, {8061, 1, 7999, none, 66, 625, 0},
        {8061, 1, 7999, none, 67, 627, 0}, {8061, 1, 8000, none, 0, 10000, 0},
        {8061, 1, 4999, none, 0, 626, 3}, {8061, 2, 100, none, 99, 626, 3},
        {8070, 1, 10000, none, 99, 20045, kOnSelf, 4}, {8070, 2, 10000, none, 15, 20000, 0},
        {8070, 2, 10000, none, 16, 20027, 0}, {8070, 2, 10000, none, 33, 20061, 0}, {8070, 2, 10000, none, 50, 20075, 0},
        {8070, 2, 10000, none, 66, 20017, 0}, {8070, 2, 10000, none, 82, 20017, 0},
        {8070, 2, 10000, none, 83, 20144, kOnSelf, 33},
        {8090, 1, 10000, none, 15, 20016, 0}, {8090, 1, 10000, none, 16, 20017, 0},
        {8090, 1, 10000, none, 33, 20073, 0, 4}, {8090, 1, 10000, none, 49, 20073, 0, 4},
        {8090, 1, 10000, none, 50, 20085, 0}, {8090, 1, 10000, none, 66, 20133, 0}, {8090, 1, 10000, none, 83, 20107, 0},
        {8100, 1, 10000, none, 99, 10060, kOnSelf}, {8100, 2, 10000, none, 0, 20132, 0},
        {8100, 5, 100, none, 0, 10060, kOnSelf},
        {8101, 3, 10000, none, 50, 10060, kOnSelf}, {8101, 4, 10000, none, 50, 20133, 0},
        {8150, 1, 10000, none, 13, 20058, 0}, {8150, 1, 10000, none, 14, 20046, 0},
        {8150, 1, 10000, none, 28, 20095, 0, 4}, {8150, 1, 10000, none, 42, 20086, 0},
        {8150, 1, 10000, none, 56, 20026, 0}, {8150, 1, 10000, none, 70, 20028, 0}, {8150, 1, 10000, none, 84, 20028, 0},
        {8150, 1, 10000, none, 85, 20042, 0},
        {8160, 1, 1000, none, 99, 20045, kOnSelf, 12}, {8160, 2, 10000, none, 11, 20023, 0},
        {8160, 2, 10000, none, 12, 20033, 0}, {8160, 2, 10000, none, 25, 20047, 0, 4},
        {8160, 2, 10000, none, 37, 20049, 0}, {8160, 2, 10000, none, 50, 20083, 0}, {8160, 2, 10000, none, 62, 20103, 0},
        {8160, 2, 10000, none, 75, 20116, 0}, {8160, 2, 10000, none, 87, 20108, 1},
        {8170, 1, 10000, none, 13, 20023, 0}, {8170, 1, 10000, none, 14, 20116, 0, 2},
        {8170, 1, 10000, none, 28, 20108, 1}, {8170, 1, 10000, none, 42, 20022, 1},
        {8170, 1, 10000, none, 56, 20041, 0, 10}, {8170, 1, 10000, none, 70, 20102, 1},
        {8170, 1, 10000, none, 84, 20062, 0}, {8170, 1, 10000, none, 91, 20062, 0},
        {8170, 1, 10000, none, 92, 20138, kOnSelf},
        {9001, 3, 10000, none, 39, 10000, 0}, {9001, 3, 10000, none, 40, 20000, 0}, {9001, 3, 10000, none, 79, 20000, 0},
        {9001, 3, 10000, none, 80, 20007, 0},
        {9002, 1, 10000, none, 49, 10000, 0}, {9002, 1, 10000, none, 50, 525, 0},
        {9002, 1, 6000, {10}, 99, 525, 0}, {9002, 1, 5999, {10, 11}, 42, 10000, 0},
        {9002, 1, 5999, {10, 11}, 43, 525, 0}, {9002, 1, 5999, {10, 11}, 86, 528, 0},
        {9003, 1, 10000, none, 24, 20011, 0}, {9003, 1, 10000, none, 25, 20013, 0}, {9003, 1, 10000, none, 50, 20015, 0},
        {9003, 1, 10000, none, 75, 20017, 0},
        {9003, 1, 8099, {10}, 17, 20011, 0}, {9003, 1, 8000, none, 99, 575, 0},
        {9003, 1, 8000, {10}, 18, 20013, 0}, {9003, 1, 8000, {10}, 36, 20015, 0}, {9003, 1, 8000, {10}, 54, 20017, 0},
        {9003, 1, 8000, {10}, 72, 575, 0},
        {9003, 1, 6000, {10, 11}, 15, 20011, 0}, {9003, 1, 6000, {10, 11}, 16, 20013, 0},
        {9003, 1, 6000, {10, 11}, 32, 20015, 0}, {9003, 1, 6000, {10, 11}, 48, 20017, 0},
        {9003, 1, 6000, {10, 11}, 60, 575, 0}, {9003, 1, 6000, {10, 11}, 90, 576, 0},
        {9003, 1, 4000, w10to13, 11, 20011, 0}, {9003, 1, 4000, w10to13, 12, 20013, 0},
        {9003, 1, 4000, w10to13, 24, 20015, 0}, {9003, 1, 4000, w10to13, 36, 20017, 0},
        {9003, 1, 4000, w10to13, 48, 575, 0}, {9003, 1, 100, w10to13, 88, 577, 0},
        {9004, 1, 10000, none, 99, 10000, 0}, {9004, 2, 100, none, 0, 10000, 0},
        {9030, 1, 10000, none, 19, 20015, 1}, {9030, 1, 10000, none, 20, 20017, 1}, {9030, 1, 10000, none, 40, 20019, 1},
        {9030, 1, 10000, none, 60, 20027, 1}, {9037, 1, 10000, none, 59, 20019, 1}, {9037, 1, 10000, none, 99, 20027, 1},
        {9031, 1, 10000, none, 19, 10000, 0}, {9031, 1, 10000, none, 20, 20028, 0}, {9031, 1, 10000, none, 40, 20008, 1},
        {9031, 1, 10000, none, 60, 550, 3}, {9031, 1, 7600, none, 99, 550, 3},
        {9031, 1, 7599, none, 9, 10000, 0}, {9031, 1, 7599, none, 10, 20028, 0}, {9031, 1, 7599, none, 20, 20008, 1},
        {9031, 1, 7599, none, 30, 550, 3}, {9031, 1, 7599, none, 75, 551, 1}, {9031, 1, 3400, {10}, 99, 551, 1},
        {9031, 1, 3399, {10}, 44, 550, 3}, {9031, 1, 3399, {10}, 45, 551, 1},
        {9031, 1, 3399, {10}, 60, 553, 0}, {9031, 1, 3399, {10}, 70, 20029, kOnSelf},
        {9031, 1, 1600, {10, 11}, 80, 20028, 0}, {9031, 1, 1600, {10, 11}, 90, 20008, 1},
        {9031, 1, 1599, {10, 11}, 39, 550, 3}, {9031, 1, 1599, {10, 11}, 40, 551, 1},
        {9031, 1, 1599, {10, 11}, 60, 553, 0}, {9031, 1, 1599, {10, 11}, 80, 20029, kOnSelf, 15},
        {9031, 1, 3999, none, 0, 552, 1}, {9031, 1, 2499, {10}, 0, 553, 0},
        {9032, 1, 10000, none, 59, 20030, 0}, {9032, 1, 10000, none, 60, 20031, 0, 3},
        {9032, 2, 10000, none, 0, 20015, 0},
        {9040, 1, 10000, none, 99, 20044, 3}, {9040, 2, 10000, none, 19, 20015, 0}, {9040, 2, 10000, none, 20, 10000, 0},
        {9040, 2, 10000, none, 40, 20036, 0}, {9040, 2, 10000, none, 70, 20028, 0},
        {9041, 1, 10000, none, 0, 20028, 0}, {9041, 2, 100, none, 99, 20028, 0},
        {9042, 1, 100, none, 50, 20045, kOnSelf, 6}, {9042, 2, 10000, none, 14, 20011, 1},
        {9042, 2, 10000, none, 15, 20012, 0}, {9042, 2, 10000, none, 30, 10000, 0}, {9042, 2, 10000, none, 45, 20028, 0},
        {9042, 2, 10000, none, 60, 20042, 0}, {9042, 2, 10000, none, 80, 580, 0},
        {9042, 2, 7499, none, 99, 581, 0},
        {9042, 2, 5001, {10}, 99, 580, 0}, {9042, 2, 5000, {10}, 9, 20011, 1}, {9042, 2, 5000, {10}, 10, 10000, 0},
        {9042, 2, 5000, {10}, 20, 580, 0}, {9042, 2, 5000, {10}, 50, 20028, 0}, {9042, 2, 5000, {10}, 75, 20012, 0},
        {9042, 2, 2999, {10}, 0, 20043, 0}, {9042, 2, 2499, {10, 12}, 0, 581, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.number << " turn " << c.turn << " HP " << c.hpBasis << " r " << c.r);
        CUnit* u = Build(c.number, 1, kSlot);
        ASSERT_NE(u, nullptr);
        u->hp = u->stats[StatMaxHp] * c.hpBasis / 10000;
        u->aiScratch[99] = c.turn - 1;
        for (int w : c.spentWords) u->aiScratch[w] = 2;  // a phase spent, a charge's pair over
        ExpectTurn(u, {c.r}, c.skill, c.mode, c.level);
        EXPECT_EQ(u->aiScratch[99], c.turn);
    }
}

TEST_F(BossScript, EightThousandSixtyCyclesByTheTurnAlone)
{
    struct Step {
        int skill;
        int mode;
    };
    const Step steps[] = {{20041, 0}, {20019, 0}, {20062, 0}, {20041, 0}, {20013, 0}, {20012, 1}, {20041, 0},
                          {20019, 0}, {20062, 0}, {20041, 0}, {20013, 0}, {20012, 1}, {20041, 0}};
    CUnit* u = Build(8060, 1, kSlot);
    int r = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(u->aiScratch[99] + 1);
        ExpectTurn(u, {r}, s.skill, s.mode);
        r = (r + 37) % 100;
    }
}

// 9001 opens with 20007 and 20006 whatever it draws; later a draw of 80 or more charges 20007 and
// forces its release, 20006, on the next turn.
TEST_F(BossScript, NineThousandOneOpeningAndCharge)
{
    for (int r : {0, 79, 80, 99}) {
        SCOPED_TRACE(r);
        CUnit* u = Build(9001, 1, kSlot);
        ExpectTurn(u, {r}, 20007, 0);
        ExpectTurn(u, {r}, 20006, 0);
        EXPECT_EQ(u->aiScratch[10], 0);
    }
    CUnit* u = Build(9001, 1, kSlot);
    u->aiScratch[99] = 2;
    ExpectTurn(u, {85}, 20007, 0);
    EXPECT_EQ(u->aiScratch[10], 1);
    ExpectTurn(u, {85}, 20006, 0);
    EXPECT_EQ(u->aiScratch[10], 0);
    ExpectTurn(u, {85}, 20007, 0);
    ExpectTurn(u, {10}, 20006, 0);
    ExpectTurn(u, {10}, 10000, 0);
}

// Phases that a single blow passes at once are spent one turn each, in the script's order,
// before the tables come back.
TEST_F(BossScript, PhasesPassedInOneBlowComeOneTurnEach)
{
    struct Step {
        int skill;
        int mode;
        int level = 1;
    };
    struct Case {
        int number;
        int hpBasis;
        std::vector<Step> steps;  // drawn with r 99; then one turn of the tables
    };
    const Case cases[] = {
        {8001, 2999, {{20026, 0}, {20026, 0}, {20028, 0}}},
        {8040, 1999, {{20047, 3}, {20047, 3}, {20047, 3}, {20046, 0}}},
        {9002, 1999, {{528, 0}, {10060, kOnSelf}, {527, 0}, {10060, kOnSelf}, {527, 0}, {528, 0}}},
        {9003, 2300, {{575, 0}, {576, 0}, {577, 0}, {10060, kOnSelf}, {578, 0}, {577, 0}}},
        {9031, 2499, {{552, 1}, {553, 0}, {20008, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        CUnit* u = Build(c.number, 1, kSlot);
        u->hp = u->stats[StatMaxHp] * c.hpBasis / 10000;
        for (const Step& s : c.steps) ExpectTurn(u, {99}, s.skill, s.mode, s.level);
    }
}

// 8160's extra draws come only on even turns and only when their HP test holds.
TEST_F(BossScript, EightThousandOneSixtyExtraDraws)
{
    struct Case {
        int turn;
        int hpBasis;
        std::vector<int> draws;  // r first, then the extra draws the turn must take
        int skill;
        int mode;
        int level = 1;
    };
    const Case cases[] = {
        {1, 100, {0}, 20045, kOnSelf, 12},      // odd turn: no extra draw, whatever the HP
        {2, 7000, {0}, 20023, 0},               // 70 % or more: one draw
        {2, 5000, {0, 10}, 20023, 0},           // below 70 %: a second draw, 10 misses
        {2, 5000, {99, 9}, 20115, 0},           // ... 9 hits
        {2, 4000, {87, 99}, 20108, 1},          // 40 % is not below 40
        {2, 3999, {0, 8, 10}, 20023, 0},        // below 40 %: three draws when both miss
        {2, 3999, {50, 7}, 20113, 0},           // the first extra draw hits
        {2, 3999, {50, 8, 9}, 20115, 0},        // the second hits
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "turn " << c.turn << " HP " << c.hpBasis);
        CUnit* u = Build(8160, 1, kSlot);
        u->hp = u->stats[StatMaxHp] * c.hpBasis / 10000;
        u->aiScratch[99] = c.turn - 1;
        ExpectTurn(u, c.draws, c.skill, c.mode, c.level);
    }
}

// 9042 spends its odd turns on 20045 at level 6 on itself whatever its HP; once the battle has
// raised word 20 its even turns are 582 only, and the script never writes the word.
TEST_F(BossScript, NineThousandFortyTwoAfterItsRevival)
{
    CUnit* u = Build(9042, 1, kSlot);
    u->hp = u->stats[StatMaxHp] * 2000 / 10000;
    u->aiScratch[20] = 1;
    for (int turn = 1; turn <= 6; turn++) {
        SCOPED_TRACE(turn);
        if (turn % 2 == 1) {
            ExpectTurn(u, {turn * 15}, 20045, kOnSelf, 6);
        } else {
            ExpectTurn(u, {turn * 15}, 582, 0);
        }
        EXPECT_EQ(u->aiScratch[20], 1);
        EXPECT_EQ(u->aiScratch[10], 0);
    }
    u = Build(9042, 1, kSlot);
    u->aiScratch[20] = 0;
    u->hp = 1;
    ExpectTurn(u, {0}, 20045, kOnSelf, 6);
    ExpectTurn(u, {0}, 581, 0);
    EXPECT_EQ(u->aiScratch[20], 0);
}

// Every class, ten turns with a full queue and ten with room, at full HP and at 10 %: one
// action a turn, queued by the unit itself, r drawn first.
TEST_F(BossScript, EveryClassRunsTenTurnsAtFullAndAtATenthOfItsHp)
{
    const std::vector<int> numbers = FieldEnemyClassesIn(8000, 9049, NewBossEnemy);
    ASSERT_EQ(numbers.size(), 23u);
    for (int percent : {100, 10}) {
        RunTenTurnsEach(
            numbers,
            [](int, const Turn& t) {
                ASSERT_FALSE(t.drawBounds.empty());
                EXPECT_EQ(t.drawBounds[0], 99);
            },
            percent);
    }
}

// Field enemies 300..316 under scripted GetRand: the ranges of every script, the half-HP phase
// of 302, the crumbling guard of 304, the concentration follow-up of 315 and the fixed turns of
// 303 and 316.
#include <gtest/gtest.h>

#include "FieldEnemyFixture.h"

using enemy_test::CallsOf;
using enemy_test::FieldEnemyClassesIn;
using enemy_test::FieldEnemyFixture;
using enemy_test::Queued;
using enemy_test::kMode0Bound;
using enemy_test::kMode0Draw;
using enemy_test::kMode1Bound;
using enemy_test::kMode1Draw;
using enemy_test::kOnItself;

namespace {

struct Aim {
    std::vector<int> draws;   // what GetRand is scripted to give: r, then the lottery's draw
    std::vector<int> bounds;  // the bounds the turn should ask for
    int target;
};

// The draws and bounds of a turn that draws r (and s, when given) and aims with a mode.
Aim AimFor(int mode, int slot, std::vector<int> draws)
{
    Aim aim{draws, std::vector<int>(draws.size(), 99), slot};
    if (mode == 0) {
        aim.draws.push_back(kMode0Draw.draw);
        aim.bounds.push_back(kMode0Bound);
        aim.target = kMode0Draw.slot;
    } else if (mode == 1) {
        aim.draws.push_back(kMode1Draw.draw);
        aim.bounds.push_back(kMode1Bound);
        aim.target = kMode1Draw.slot;
    } else if (mode == 3) {
        aim.target = 0;  // the first occupied front slot, without a draw
    }
    return aim;
}

}  // namespace

class FieldEnemyScript0300 : public FieldEnemyFixture {
protected:
    // Runs one turn with r scripted and checks the one action it queued and the draws it made.
    void ExpectTurn(CUnit* u, int r, int skill, int mode, int level = 1)
    {
        const Aim aim = AimFor(mode, u->slot, {r});
        KitTest_QueueRand(aim.draws);
        const Turn t = RunTurn(u);
        EXPECT_EQ(t.drawBounds, aim.bounds);
        EXPECT_EQ(t.queued, std::vector<Queued>({{skill, u->slot, aim.target, level}}));
        EXPECT_EQ(KitTest_PendingRand(), 0);
        KitTest_ClearRandQueue();
    }
};

// Each range of each script at its edges: the turn, r, then the skill and how it is aimed.
TEST_F(FieldEnemyScript0300, RangesOfTheScripts)
{
    struct Case {
        int number;
        int turn;
        int r;
        int skill;
        int mode;  // PickTarget mode, or kOnItself
        int level = 1;
    };
    const Case cases[] = {
        {300, 1, 0, 20105, 0, 7}, {300, 1, 99, 20105, 0, 7}, {300, 2, 29, 10000, 0}, {300, 2, 30, 20097, 0},
        {300, 2, 54, 20097, 0}, {300, 2, 55, 20046, 0}, {300, 2, 79, 20046, 0}, {300, 2, 80, 20028, 0},
        {300, 2, 89, 20028, 0}, {300, 2, 90, 20033, 0}, {300, 3, 0, 10000, 0},
        {301, 1, 0, 20045, kOnItself, 30}, {301, 3, 99, 20045, kOnItself, 30}, {301, 2, 19, 20072, 0, 10},
        {301, 2, 20, 20073, 0, 10}, {301, 2, 39, 20073, 0, 10}, {301, 2, 40, 20078, 0}, {301, 2, 59, 20078, 0},
        {301, 2, 60, 20061, 0}, {301, 2, 79, 20061, 0}, {301, 2, 80, 20071, 0}, {301, 2, 99, 20071, 0},
        {302, 1, 24, 10000, 0}, {302, 1, 25, 20013, 0}, {302, 1, 49, 20013, 0}, {302, 1, 50, 20059, 0},
        {302, 2, 74, 20059, 0}, {302, 2, 75, 20133, 0}, {302, 3, 99, 20133, 0},
        {304, 1, 50, 20053, kOnItself}, {304, 2, 15, 20093, 0}, {304, 2, 16, 20036, 0}, {304, 2, 31, 20036, 0},
        {304, 2, 32, 20096, 1}, {304, 2, 47, 20096, 1}, {304, 2, 48, 20011, 1}, {304, 2, 63, 20011, 1},
        {304, 2, 64, 20062, 1}, {304, 2, 79, 20062, 1}, {304, 2, 80, 10000, 0}, {304, 2, 99, 10000, 0},
        {305, 1, 59, 10000, 0}, {305, 1, 60, 20090, 0}, {305, 1, 69, 20090, 0}, {305, 1, 70, 20101, 0},
        {305, 1, 79, 20101, 0}, {305, 1, 80, 20043, 0}, {305, 1, 89, 20043, 0}, {305, 2, 90, 20085, 0},
        {306, 1, 0, 10060, kOnItself}, {306, 1, 99, 10060, kOnItself}, {306, 2, 0, 20134, 0},
        {306, 2, 99, 20134, 0}, {306, 3, 50, 10060, kOnItself}, {306, 4, 50, 20134, 0},
        {310, 1, 32, 10000, 0}, {310, 1, 33, 20090, 0}, {310, 1, 65, 20090, 0}, {310, 2, 66, 20078, 0},
        {311, 1, 19, 10000, 0}, {311, 1, 20, 20076, 0, 33}, {311, 1, 69, 20076, 0, 33}, {311, 2, 70, 20036, 0, 2},
        {312, 1, 9, 10000, 0}, {312, 1, 10, 20178, kOnItself, 50}, {312, 1, 39, 20178, kOnItself, 50},
        {312, 1, 40, 20055, 1}, {312, 1, 64, 20055, 1}, {312, 2, 65, 20020, 1, 11}, {312, 2, 99, 20020, 1, 11},
        {313, 1, 32, 20018, 1}, {313, 1, 33, 20020, 1}, {313, 1, 65, 20020, 1}, {313, 1, 66, 20019, 1},
        {313, 1, 83, 20019, 1}, {313, 2, 84, 20021, 1},
        {314, 1, 49, 10000, 0}, {314, 2, 50, 20046, 0},
        {315, 1, 0, 20045, kOnItself, 100}, {315, 1, 99, 20045, kOnItself, 100}, {315, 2, 32, 20031, 0},
        {315, 2, 33, 20036, 0}, {315, 2, 65, 20036, 0}, {315, 2, 66, 10060, kOnItself},
        {315, 2, 99, 10060, kOnItself},
        {316, 1, 0, 20180, kOnItself, 100}, {316, 1, 99, 20180, kOnItself, 100}, {316, 2, 49, 20110, 1},
        {316, 2, 50, 20108, 1}, {316, 3, 0, 20110, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.number << " turn " << c.turn << " r " << c.r);
        CUnit* u = Build(c.number, 1, 13);
        // Earlier turns run on the seeded generator; none of the cases' turns depends on them
        // (315's flag can only be raised on an even turn, and the earliest even case is turn 2).
        for (int earlier = 1; earlier < c.turn; earlier++) RunTurn(u);
        ExpectTurn(u, c.r, c.skill, c.mode, c.level);
    }
}

// 303 strikes with 20041 on turns 1 and 5 only, whatever it draws.
TEST_F(FieldEnemyScript0300, TurnsOneAndFiveOf303)
{
    CUnit* u = Build(303, 1);
    for (int turn = 1; turn <= 10; turn++) {
        SCOPED_TRACE(turn);
        const int r = (turn * 37) % 100;
        if (turn == 1 || turn == 5) {
            ExpectTurn(u, r, 20041, 0);
        } else {
            ExpectTurn(u, r, 20014, 1);
        }
    }
}

// 316 opens on itself at level 100 once; every later turn picks from its table.
TEST_F(FieldEnemyScript0300, OpeningOf316ComesOnce)
{
    CUnit* u = Build(316, 1);
    ExpectTurn(u, 50, 20180, kOnItself, 100);
    for (int turn = 2; turn <= 10; turn++) {
        SCOPED_TRACE(turn);
        const int r = turn % 2 == 0 ? 0 : 99;
        ExpectTurn(u, r, r <= 49 ? 20110 : 20108, 1);
    }
}

// The half-HP phase of 302: strictly below half, once per unit, seven 20050 between its 10060
// and its 20054, and never steered by the turn counter.
TEST_F(FieldEnemyScript0300, HalfHpPhaseOf302)
{
    // The whole battle is run from several starting counts; what it queues must not change.
    for (int counter : {0, 1, 4, 1000}) {
        SCOPED_TRACE(testing::Message() << "counter starts at " << counter);
        CUnit* u = Build(302, 1);
        ASSERT_EQ(u->stats[StatMaxHp], 79480);
        u->aiScratch[99] = counter;

        // Exactly half is not below half: the table answers.
        u->hp = 39740;
        ExpectTurn(u, 0, 10000, 0);
        EXPECT_EQ(u->aiScratch[10], 0);
        EXPECT_EQ(u->aiScratch[20], 0);

        // One HP less starts the phase, whatever r is.
        u->hp = 39739;
        ExpectTurn(u, 99, 10060, kOnItself);
        EXPECT_EQ(u->aiScratch[10], 1);
        EXPECT_EQ(u->aiScratch[20], 1);

        // Seven barrages, even if it is healed above half meanwhile.
        for (int step = 1; step <= 7; step++) {
            SCOPED_TRACE(testing::Message() << "barrage " << step);
            if (step == 4) u->hp = u->stats[StatMaxHp];
            ExpectTurn(u, step * 14, 20050, 0);
            EXPECT_EQ(u->aiScratch[20], step + 1);
        }
        ExpectTurn(u, 0, 20054, 0);
        EXPECT_EQ(u->aiScratch[20], 0);
        EXPECT_EQ(u->aiScratch[10], 1);

        // From then on only the table, also when it falls below half again.
        u->hp = 1;
        const struct {
            int r;
            int skill;
        } table[] = {{0, 10000}, {25, 20013}, {50, 20059}, {75, 20133}, {24, 10000}, {99, 20133}};
        for (const auto& t : table) {
            SCOPED_TRACE(testing::Message() << "after the phase, r " << t.r);
            ExpectTurn(u, t.r, t.skill, 0);
            EXPECT_EQ(u->aiScratch[10], 1);
            EXPECT_EQ(u->aiScratch[20], 0);
        }
        EXPECT_EQ(u->aiScratch[99], counter + 16);
    }
}

// 304 gives up defence and mind as it chooses on every odd turn, down to a floor of 5000.
TEST_F(FieldEnemyScript0300, GuardOf304Crumbles)
{
    CUnit* u = Build(304, 1);
    EXPECT_EQ(u->stats[StatDefence], 36000);
    EXPECT_EQ(u->stats[StatMind], 36000);
    const int64_t afterOddTurn[] = {31000, 26000, 21000, 16000, 11000, 6000, 5000, 5000, 5000};
    int64_t guard = 36000;
    int turn = 0;
    for (int64_t expected : afterOddTurn) {
        SCOPED_TRACE(++turn);
        ExpectTurn(u, 0, 20053, kOnItself);
        EXPECT_EQ(u->stats[StatDefence], expected);
        EXPECT_EQ(u->stats[StatMind], expected);
        guard = expected;

        SCOPED_TRACE(++turn);
        ExpectTurn(u, 99, 10000, 0);
        EXPECT_EQ(u->stats[StatDefence], guard);
        EXPECT_EQ(u->stats[StatMind], guard);
    }
    // The other stats and the status table are left alone.
    EXPECT_EQ(u->stats[StatAttack], 6500);
    EXPECT_EQ(u->stats[StatMagic], 6500);
    for (int k = 0; k < kStatusEntries; k++) EXPECT_EQ(u->status[k].value, 0) << k;
}

// 315 concentrates on an even turn, keeps to its odd-turn self skill, then follows up on the
// next even turn; the flag is down again after that.
TEST_F(FieldEnemyScript0300, ConcentrationFollowUpOf315)
{
    struct Step {
        int r;
        int skill;
        int mode;
        int level;
        int flag;  // word 10 after the turn
    };
    const Step steps[] = {
        {66, 20045, kOnItself, 100, 0}, {66, 10060, kOnItself, 1, 1}, {0, 20045, kOnItself, 100, 1},
        {66, 20179, 0, 1, 0},           {99, 20045, kOnItself, 100, 0}, {65, 20036, 0, 1, 0},
        {1, 20045, kOnItself, 100, 0},  {99, 10060, kOnItself, 1, 1},   {0, 20045, kOnItself, 100, 1},
        {0, 20179, 0, 1, 0},            {0, 20045, kOnItself, 100, 0},  {0, 20031, 0, 1, 0},
    };
    CUnit* u = Build(315, 1);
    int turn = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(++turn);
        ExpectTurn(u, s.r, s.skill, s.mode, s.level);
        EXPECT_EQ(u->aiScratch[10], s.flag);
    }
}

// The tier-2 rows of 310..315 and what tier 2 leaves unset in 300..306 and 316.
TEST_F(FieldEnemyScript0300, TierTwoRowsAndTraits)
{
    CUnit* strong = Build(313, 2);
    EXPECT_EQ(strong->stats[StatAttack], 19999);
    EXPECT_EQ(strong->stats[StatDefence], 25600);
    EXPECT_EQ(strong->stats[StatMagic], 138800);
    EXPECT_EQ(strong->stats[StatMind], 256000);
    EXPECT_EQ(strong->stats[StatAgility], 699);
    EXPECT_EQ(strong->stats[StatEvasion], 0);
    EXPECT_EQ(strong->stats[StatAccuracy], 120);
    EXPECT_EQ(strong->shadowScale, 40);

    for (int number : {300, 306, 316}) {
        SCOPED_TRACE(number);
        CUnit* u = nullptr;
        const std::vector<std::string> log = BuildRecorded(number, 2, &u);
        EXPECT_EQ(u->level, 0);
        EXPECT_EQ(u->hp, 0);
        EXPECT_EQ(u->exp, 0);
        EXPECT_EQ(u->money, 0);
        EXPECT_EQ(CallsOf(log, "LoadGraph").size(), 1u);
        EXPECT_EQ(u->shadowScale, number == 316 ? 40 : 120);
    }

    // 306: races 8 and 11; magic and nether 60, spirit 500; every ailment 100 but instant death
    // 90; every debuff 100 but defence and mind 0 and agility 33.
    CUnit* u = Build(306, 1);
    for (int k = 0; k < kRaceCount; k++) EXPECT_EQ(u->raceFlags[k], (k == 8 || k == 11) ? 1 : 0) << k;
    const int64_t elements[] = {100, 100, 100, 100, 60, 500, 60, 100, 100};
    const int64_t ailments[] = {100, 100, 100, 100, 100, 100, 90};
    const int64_t debuffs[] = {100, 0, 100, 0, 33, 100, 100};
    for (int e = 0; e < 9; e++) EXPECT_EQ(u->stats[StatElementResist + e], elements[e]) << e;
    for (int a = 0; a < 7; a++) EXPECT_EQ(u->stats[StatAilmentResist + a], ailments[a]) << a;
    for (int d = 0; d < 7; d++) EXPECT_EQ(u->stats[StatDebuffResist + d], debuffs[d]) << d;
    EXPECT_EQ(u->stats[StatAttack], 114514);
    EXPECT_EQ(u->stats[StatAccuracy], 300);
}

// Ten turns of every class of the block, first with a full action queue (the action is
// dropped, but the turn is counted and r drawn first) and then with room for it.
TEST_F(FieldEnemyScript0300, EveryClassRunsTenTurnsWithAndWithoutAFullQueue)
{
    const std::vector<int> numbers = FieldEnemyClassesIn(300, 399);
    ASSERT_EQ(numbers.size(), 14u);
    RunTenTurnsEach(numbers, [](int, const Turn&) {});
}

// Field-enemy scripts under scripted GetRand: what each turn queues and what it draws.
#include <gtest/gtest.h>

#include "FieldEnemyFixture.h"

using namespace enemy_test;

namespace {

// Passed as a mode, -1 matches neither 0 nor 1, so RangesOfTheScripts queues only r and expects
// the caster's own slot, 13, as the target.
constexpr int kOnItself = -1;

// The scripted lottery draw for a mode and the front slot it lands on: mode 0 gives slot 0 to
// draws 0..59, 1 to 60..89, 2 to 90..99, 3 to 100..102; mode 1 gives 20 draws to each slot.
struct Lottery {
    // The value queued for the lottery's GetRand call, after the script's own draw.
    int draw;
    // The front slot the lottery picks with that draw, which the queued action must target.
    int slot;
};
// Mode 0 gives draws 90..99 to slot 2, so 95 lands on slot 2.
constexpr Lottery kMode0Draw = {95, 2};
// Mode 1 gives 20 draws to each slot: 0..19 slot 0, 20..39 slot 1, 40..59 slot 2, 60..79 slot 3,
// so 65 lands on slot 3.
constexpr Lottery kMode1Draw = {65, 3};

}  // namespace

using FieldEnemyScript = FieldEnemyFixture;

// 102 makes no draw with bound 99, only the mode-0 lottery draw. Draw 60 falls in 60..89, so every
// turn targets slot 1.
TEST_F(FieldEnemyScript, EnemyOf102DrawsOnlyForItsTarget)
{
    // With no slot given, the unit is built in slot 12, which is the caster in the expected
    // action.
    CUnit* u = Build(102, 1);
    for (int turn = 1; turn <= 3; turn++) {
        KitTest_QueueRand({60});
        const Turn t = RunTurn(u);
        EXPECT_EQ(t.drawBounds, std::vector<int>({kMode0Bound})) << turn;
        EXPECT_EQ(t.queued, std::vector<Queued>({{10000, 12, 1, 1}})) << turn;
        // Nothing may be left in the queue, so the single queued 60 is the only draw the turn
        // made.
        EXPECT_EQ(KitTest_PendingRand(), 0);
    }
}

// Every other class draws once per turn before any target lottery, and queues one action as
// the caster at level 1, whatever the turn.
TEST_F(FieldEnemyScript, EveryOtherClassDrawsOncePerTurn)
{
    // No draws are queued here, so the test checks only the shape of each turn, not which skill it
    // chose.
    const int numbers[] = {101, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 114, 115, 140, 141, 142, 143,
                           144, 145, 150, 151, 152, 153, 160, 161, 162, 163, 164, 170, 171, 172, 173, 174, 175};
    for (int number : numbers) {
        SCOPED_TRACE(number);
        // Slot 14 is used so the caster check below cannot pass by matching the default slot 12.
        CUnit* u = Build(number, 1, 14);
        for (int turn = 1; turn <= 8; turn++) {
            const Turn t = RunTurn(u);
            // This is an ASSERT because drawBounds[0] is read next and would be out of range on an
            // empty list.
            ASSERT_FALSE(t.drawBounds.empty()) << "turn " << turn;
            EXPECT_EQ(t.drawBounds[0], 99) << "turn " << turn;
            // Counting bound-99 draws rules out a second script draw, whatever lottery draws
            // follow the first.
            int draws99 = 0;
            for (int b : t.drawBounds) draws99 += b == 99;
            EXPECT_EQ(draws99, 1) << "turn " << turn;
            ASSERT_EQ(t.queued.size(), 1u) << "turn " << turn;
            EXPECT_EQ(t.queued[0].caster, 14);
            EXPECT_EQ(t.queued[0].level, 1);
        }
    }
}

// Each range of each script at its edges: the turn, r, then the skill and how it is aimed.
TEST_F(FieldEnemyScript, RangesOfTheScripts)
{
    struct Case {
        int number;
        int turn;
        int r;
        int skill;
        int mode;  // PickTarget mode, or kOnItself
    };
    // Each pair of neighbouring rows sits on a range edge. For 107, r 19 gives 10000 and r 20
    // gives 20004, so the boundary lies between 19 and 20.
    const Case cases[] = {
        {101, 1, 99, 10000, 0},
        {103, 1, 69, 10000, 0}, {103, 1, 70, 20000, 0},
        {104, 1, 49, 10000, 0}, {104, 1, 50, 20001, kOnItself},
        {105, 1, 59, 10000, 3}, {105, 1, 60, 20002, 3},
        {106, 1, 44, 10000, 0}, {106, 1, 45, 20000, 0}, {106, 1, 89, 20000, 0}, {106, 1, 90, 20003, kOnItself},
        {107, 1, 19, 10000, 0}, {107, 1, 20, 20004, 1}, {107, 1, 74, 20004, 1}, {107, 1, 75, 20005, 1},
        {108, 1, 0, 10000, 0},
        {109, 1, 19, 10000, 0}, {109, 1, 20, 20008, 0}, {109, 1, 79, 20008, 0}, {109, 1, 80, 20009, 0},
        {110, 1, 39, 10000, 0}, {110, 1, 40, 20002, 0},
        {111, 1, 43, 10000, 0}, {111, 1, 44, 20026, 0},
        {112, 1, 49, 20034, 0}, {112, 1, 50, 10000, 0},
        {113, 1, 65, 20033, 0}, {113, 1, 66, 10000, 0},
        {114, 1, 43, 10000, 0}, {114, 1, 44, 20028, 0}, {114, 1, 87, 20028, 0}, {114, 1, 88, 20017, 0},
        {115, 1, 39, 10000, 0}, {115, 1, 40, 20026, 0}, {115, 1, 79, 20026, 0}, {115, 1, 80, 20015, 1},
        {140, 1, 50, 20008, 0},
        {141, 1, 65, 20035, 0}, {141, 1, 66, 20031, 0},
        {142, 1, 32, 10000, 0}, {142, 1, 33, 20012, 0}, {142, 1, 65, 20012, 0}, {142, 1, 66, 20024, 0},
        {143, 1, 24, 10000, 0}, {143, 1, 25, 20009, 0}, {143, 1, 49, 20009, 0}, {143, 1, 50, 20028, 0},
        {143, 1, 74, 20028, 0}, {143, 1, 75, 20036, 0},
        {144, 3, 34, 10000, 0}, {144, 3, 35, 20016, 1}, {144, 3, 69, 20016, 1}, {144, 3, 70, 20028, 0},
        {145, 3, 34, 10000, 0}, {145, 3, 35, 20016, 1}, {145, 3, 69, 20016, 1}, {145, 3, 70, 20028, 0},
        {150, 1, 84, 10000, 0}, {150, 1, 85, 20028, 0}, {150, 2, 49, 10000, 0}, {150, 2, 50, 20028, 0},
        {150, 5, 50, 20028, 0},
        {151, 1, 32, 20040, 0}, {151, 1, 33, 20009, 0}, {151, 1, 65, 20009, 0}, {151, 1, 66, 20031, 0},
        {151, 1, 83, 20031, 0}, {151, 1, 84, 20036, 0},
        {152, 1, 39, 20012, 1}, {152, 1, 40, 20013, 0},
        {153, 1, 99, 10000, 0},
        {160, 1, 99, 10000, 0},
        {161, 1, 49, 10000, 0}, {161, 1, 50, 20041, 0}, {161, 2, 24, 20012, 1}, {161, 2, 25, 20018, 1},
        {161, 2, 49, 20018, 1}, {161, 2, 50, 20013, 0}, {161, 2, 74, 20013, 0}, {161, 2, 75, 20019, 0},
        {162, 1, 19, 10000, 0}, {162, 1, 20, 20042, 0}, {162, 1, 65, 20042, 0}, {162, 1, 66, 20043, 0},
        {163, 1, 32, 10000, 0}, {163, 1, 33, 20012, 0}, {163, 1, 65, 20012, 0}, {163, 1, 66, 20024, 0},
        {163, 2, 24, 20012, 0}, {163, 2, 25, 20024, 0}, {163, 2, 49, 20024, 0}, {163, 2, 50, 20013, 0},
        {163, 2, 74, 20013, 0}, {163, 2, 75, 20025, 0},
        {164, 1, 32, 10000, 0}, {164, 1, 33, 20003, kOnItself}, {164, 2, 32, 10000, 0}, {164, 2, 33, 20028, 0},
        {170, 1, 32, 10000, 0}, {170, 1, 33, 20072, 0}, {170, 1, 65, 20072, 0}, {170, 1, 66, 20073, 0},
        {172, 1, 0, 20079, kOnItself},
        {173, 1, 32, 10000, 0}, {173, 1, 33, 20016, 1}, {173, 1, 65, 20016, 1}, {173, 1, 66, 20036, 0},
        {174, 1, 49, 10000, 0}, {174, 1, 50, 20078, 0},
        {175, 1, 74, 20049, 0}, {175, 1, 75, 20076, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.number << " turn " << c.turn << " r " << c.r);
        // The caster is built in slot 13, so both the caster and the on-itself target are 13.
        CUnit* u = Build(c.number, 1, 13);
        // Earlier turns run on the seeded generator; by turn 3 the preparing pair of 144 and
        // 145 is always over.
        for (int earlier = 1; earlier < c.turn; earlier++) RunTurn(u);

        // The script's own draw always comes first, with bound 99.
        std::vector<int> bounds = {99};
        int target = 13;
        // Mode 0 adds the lottery draw 95 after r, so the expected target is slot 2.
        if (c.mode == 0) {
            KitTest_QueueRand({c.r, kMode0Draw.draw});
            bounds.push_back(kMode0Bound);
            target = kMode0Draw.slot;
        } else if (c.mode == 1) {
            KitTest_QueueRand({c.r, kMode1Draw.draw});
            bounds.push_back(kMode1Bound);
            target = kMode1Draw.slot;
        } else {
            KitTest_QueueRand({c.r});
            if (c.mode == 3) target = 0;  // the first occupied front slot, without a draw
        }
        const Turn t = RunTurn(u);
        EXPECT_EQ(t.drawBounds, bounds);
        EXPECT_EQ(t.queued, std::vector<Queued>({{c.skill, 13, target, 1}}));
        // An empty queue proves the turn used exactly the draws the case expects: no fewer than
        // were queued, and no more, since drawBounds matched.
        EXPECT_EQ(KitTest_PendingRand(), 0);
    }
}

// Slot 0 is emptied, so mode 3 must move on to slot 1. The single bound-99 draw shows that finding
// the slot needs no draw.
TEST_F(FieldEnemyScript, Mode3AimsAtTheFirstOccupiedFrontSlot)
{
    DeleteUnit(battle->units[0]);
    battle->units[0] = nullptr;
    CUnit* u = Build(105, 1);
    // For 105, r 0 is at most 59, so the skill is 10000 aimed by mode 3.
    KitTest_QueueRand({0});
    const Turn t = RunTurn(u);
    EXPECT_EQ(t.drawBounds, std::vector<int>({99}));
    EXPECT_EQ(t.queued, std::vector<Queued>({{10000, 12, 1, 1}}));
}

// 145 prepares on its first turn whatever it draws and strikes with the follow-up on its second.
TEST_F(FieldEnemyScript, FirstTwoTurnsOf145)
{
    // Three values across the whole range show that r has no effect on the opening.
    for (int r : {0, 50, 99}) {
        SCOPED_TRACE(r);
        CUnit* u = Build(145, 1);
        KitTest_QueueRand({r});
        Turn t = RunTurn(u);
        EXPECT_EQ(t.drawBounds, std::vector<int>({99}));
        EXPECT_EQ(t.queued, std::vector<Queued>({{20038, 12, 12, 1}}));
        // Word 10 is the flag that brings the follow-up on the next turn.
        EXPECT_EQ(u->aiScratch[10], 1);
        // Word 99 counts the turns the script has run.
        EXPECT_EQ(u->aiScratch[99], 1);

        // The second turn draws r again and then the mode-0 lottery draw for the follow-up's
        // target.
        KitTest_QueueRand({r, kMode0Draw.draw});
        t = RunTurn(u);
        EXPECT_EQ(t.drawBounds, std::vector<int>({99, kMode0Bound}));
        EXPECT_EQ(t.queued, std::vector<Queued>({{20039, 12, kMode0Draw.slot, 1}}));
        // The flag is lowered once the follow-up is queued, so it fires only once.
        EXPECT_EQ(u->aiScratch[10], 0);
        EXPECT_EQ(u->aiScratch[99], 2);
    }
}

// 144 opens with one of two preparations; only the second one brings the follow-up.
TEST_F(FieldEnemyScript, OpeningOf144)
{
    struct Case {
        int r1;
        Queued first;
        int flagAfterFirst;
        Queued second;  // turn 2 drawn with r 0 and the mode-0 lottery draw
    };
    // r1 49 and 50 are the edge between the two preparations: only 20038 at 50 or more raises the
    // flag.
    const Case cases[] = {
        {0, {20037, 12, 12, 1}, 0, {10000, 12, kMode0Draw.slot, 1}},
        {49, {20037, 12, 12, 1}, 0, {10000, 12, kMode0Draw.slot, 1}},
        {50, {20038, 12, 12, 1}, 1, {20039, 12, kMode0Draw.slot, 1}},
        {99, {20038, 12, 12, 1}, 1, {20039, 12, kMode0Draw.slot, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.r1);
        CUnit* u = Build(144, 1);
        KitTest_QueueRand({c.r1});
        Turn t = RunTurn(u);
        EXPECT_EQ(t.queued, std::vector<Queued>({c.first}));
        EXPECT_EQ(u->aiScratch[10], c.flagAfterFirst);

        // On turn 2, r 0 gives 10000 when no follow-up is pending, the same r that gives 20039
        // when the flag is up.
        KitTest_QueueRand({0, kMode0Draw.draw});
        t = RunTurn(u);
        EXPECT_EQ(t.queued, std::vector<Queued>({c.second}));
        // The flag reads 0 after turn 2 whichever opening was taken.
        EXPECT_EQ(u->aiScratch[10], 0);
        EXPECT_EQ(KitTest_PendingRand(), 0);
    }
}

// The first turn is the opening even when the flag is already up.
TEST_F(FieldEnemyScript, FollowUpNeverComesOnTheFirstTurn)
{
    struct Case {
        int number;
        int r;
        int skill;
    };
    const Case cases[] = {{144, 10, 20037}, {144, 60, 20038}, {145, 10, 20038}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        CUnit* u = Build(c.number, 1);
        // The flag is raised before the first turn, yet the opening is still chosen by r as usual.
        u->aiScratch[10] = 1;
        // Only r is queued because each opening targets the caster itself and needs no lottery
        // draw.
        KitTest_QueueRand({c.r});
        const Turn t = RunTurn(u);
        EXPECT_EQ(t.queued, std::vector<Queued>({{c.skill, 12, 12, 1}}));
    }
}

// 171 uses its self skill on odd turns whatever r is, and chooses by r on even turns.
TEST_F(FieldEnemyScript, OddTurnsOf171)
{
    struct Case {
        int turn;
        int r;
        Queued action;
    };
    const Case cases[] = {
        {1, 0, {20071, 12, 12, 1}},
        {2, 39, {10000, 12, kMode0Draw.slot, 1}},
        {3, 50, {20071, 12, 12, 1}},
        {4, 40, {20009, 12, kMode0Draw.slot, 1}},
        {5, 99, {20071, 12, 12, 1}},
        {6, 69, {20009, 12, kMode0Draw.slot, 1}},
        {7, 70, {20071, 12, 12, 1}},
        {8, 70, {20040, 12, kMode0Draw.slot, 1}},
    };
    // One unit runs all eight turns, so the turn counter in word 99 advances from case to case.
    CUnit* u = Build(171, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.turn);
        // Odd turns aim at the caster and make no lottery draw. Even turns add the mode-0 lottery
        // draw.
        if (c.turn % 2 == 1) {
            KitTest_QueueRand({c.r});
        } else {
            KitTest_QueueRand({c.r, kMode0Draw.draw});
        }
        const Turn t = RunTurn(u);
        EXPECT_EQ(t.queued, std::vector<Queued>({c.action}));
        EXPECT_EQ(t.drawBounds.size(), c.turn % 2 == 1 ? 1u : 2u);
        // Word 99 matches the turn number, which is what sets the odd or even choice.
        EXPECT_EQ(u->aiScratch[99], c.turn);
    }
}

// Only 144..175 count their turns.
TEST_F(FieldEnemyScript, TurnCounterIsKeptFrom144On)
{
    struct Case {
        int number;
        int wordAfterThreeTurns;
    };
    // Classes below 144 leave word 99 at 0. From 144 on, three turns leave 3.
    const Case cases[] = {{101, 0}, {115, 0}, {143, 0}, {144, 3}, {153, 3}, {172, 3}, {175, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        CUnit* u = Build(c.number, 1);
        // No draws are queued, so these turns run on the seeded generator, and only the counter is
        // checked.
        for (int turn = 0; turn < 3; turn++) RunTurn(u);
        EXPECT_EQ(u->aiScratch[99], c.wordAfterThreeTurns);
    }
}

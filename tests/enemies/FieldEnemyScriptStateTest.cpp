// Field-enemy scripts that keep state or look beyond their own unit: the guard of 201, the
// shared draw of 231, the opening pairs of 234 and 235, the count of 291, the fixed aim of 271,
// and every class of 176..299 running with and without room in the action queue.
#include <gtest/gtest.h>

#include "FieldEnemyFixture.h"

using enemy_test::FieldEnemyClassesIn;
using enemy_test::FieldEnemyFixture;
using enemy_test::Queued;
using enemy_test::kMode0Bound;
using enemy_test::kMode0Draw;

using FieldEnemyScriptState = FieldEnemyFixture;

// 201 raises its guard on odd turns and lowers it on even ones, as it chooses.
TEST_F(FieldEnemyScriptState, EvasionOf201Alternates)
{
    CUnit* u = Build(201, 1);
    EXPECT_EQ(u->stats[StatEvasion], 10);
    struct Case {
        int r;
        Queued action;
        int64_t evasion;
    };
    const Case cases[] = {
        {0, {20087, 12, 12, 1}, 128},
        {99, {20088, 12, kMode0Draw.slot, 1}, 10},
        {99, {20087, 12, 12, 1}, 128},
        {0, {20088, 12, kMode0Draw.slot, 1}, 10},
    };
    int turn = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(++turn);
        if (c.action.target == 12) {
            KitTest_QueueRand({c.r});
        } else {
            KitTest_QueueRand({c.r, kMode0Draw.draw});
        }
        const Turn t = RunTurn(u);
        EXPECT_EQ(t.queued, std::vector<Queued>({c.action}));
        EXPECT_EQ(u->stats[StatEvasion], c.evasion);
        EXPECT_EQ(u->status[8].value, 0);  // the stat itself changes, not a status entry
        EXPECT_EQ(KitTest_PendingRand(), 0);
    }
}

// On its first turn 231 opens with its self skill unless the draw is 90 or more; the same draw
// then picks from its table.
TEST_F(FieldEnemyScriptState, OpeningOf231SharesOneDraw)
{
    struct Case {
        int turn;
        int r;
        Queued action;
        std::vector<int> bounds;
    };
    const Case cases[] = {
        {1, 89, {20094, 12, 12, 1}, {99}},
        {1, 90, {20095, 12, kMode0Draw.slot, 1}, {99, kMode0Bound}},
        {1, 99, {20095, 12, kMode0Draw.slot, 1}, {99, kMode0Bound}},
        {2, 0, {10000, 12, kMode0Draw.slot, 1}, {99, kMode0Bound}},
        {2, 19, {10000, 12, kMode0Draw.slot, 1}, {99, kMode0Bound}},
        {2, 20, {20095, 12, kMode0Draw.slot, 1}, {99, kMode0Bound}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "turn " << c.turn << " r " << c.r);
        CUnit* u = Build(231, 1);
        if (c.turn == 2) {
            KitTest_QueueRand({0});
            RunTurn(u);
        }
        KitTest_QueueRand({c.r, kMode0Draw.draw});
        const Turn t = RunTurn(u);
        EXPECT_EQ(t.queued, std::vector<Queued>({c.action}));
        EXPECT_EQ(t.drawBounds, c.bounds);
        KitTest_ClearRandQueue();
    }
}

// 234 takes the preparing pair only on a first draw of 50 or more; 235 always opens with it.
// The follow-up comes whatever the second draw is, then the table from the next turn on.
TEST_F(FieldEnemyScriptState, OpeningPairsOf234And235)
{
    struct Step {
        int r;
        Queued action;
        int flag;  // word 10 after the turn
    };
    struct Case {
        int number;
        std::vector<Step> steps;
    };
    constexpr int drawSlot = kMode0Draw.slot;
    const Case cases[] = {
        {234, {{50, {20038, 12, 12, 1}, 1}, {0, {20039, 12, drawSlot, 1}, 0}, {0, {10000, 12, drawSlot, 1}, 0}}},
        {234, {{99, {20038, 12, 12, 1}, 1}, {99, {20039, 12, drawSlot, 1}, 0}, {99, {20028, 12, drawSlot, 1}, 0}}},
        {234, {{49, {20037, 12, 12, 1}, 0}, {0, {10000, 12, drawSlot, 1}, 0}, {69, {20010, 12, 3, 1}, 0}}},
        {234, {{0, {20037, 12, 12, 1}, 0}, {70, {20028, 12, drawSlot, 1}, 0}}},
        {235, {{0, {20038, 12, 12, 1}, 1}, {99, {20039, 12, drawSlot, 1}, 0}, {49, {1321, 12, drawSlot, 1}, 0}}},
        {235, {{99, {20038, 12, 12, 1}, 1}, {0, {20039, 12, drawSlot, 1}, 0}, {50, {20028, 12, drawSlot, 1}, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.number << " opening on " << c.steps[0].r);
        CUnit* u = Build(c.number, 1);
        int turn = 0;
        for (const Step& s : c.steps) {
            SCOPED_TRACE(++turn);
            // Mode 1 of 20010 lands on slot 3 with a lottery draw of 65.
            const int lottery = s.action.target == 3 ? 65 : kMode0Draw.draw;
            if (s.action.target == 12) {
                KitTest_QueueRand({s.r});
            } else {
                KitTest_QueueRand({s.r, lottery});
            }
            const Turn t = RunTurn(u);
            EXPECT_EQ(t.queued, std::vector<Queued>({s.action}));
            EXPECT_EQ(u->aiScratch[10], s.flag);
            EXPECT_EQ(KitTest_PendingRand(), 0);
        }
    }
}

// 291 counts the enemy slots that hold a unit, itself included, after its draw.
TEST_F(FieldEnemyScriptState, CountOf291)
{
    struct Case {
        int ownSlot;
        std::vector<int> others;
        Queued action;
        std::vector<int> bounds;
    };
    const Case cases[] = {
        {12, {}, {20062, 12, kMode0Draw.slot, 1}, {99, kMode0Bound}},
        {16, {}, {20062, 16, kMode0Draw.slot, 1}, {99, kMode0Bound}},
        {12, {13}, {20079, 12, 12, 1}, {99}},
        {14, {12, 16}, {20079, 14, 14, 1}, {99}},
        {16, {12, 13, 14, 15}, {20079, 16, 16, 1}, {99}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "slot " << c.ownSlot << " with " << c.others.size() << " others");
        for (int s = kFirstEnemySlot; s < kBattleSlots; s++) {
            DeleteUnit(battle->units[s]);
            battle->units[s] = nullptr;
        }
        for (int other : c.others) Build(101, 1, other);
        CUnit* u = Build(291, 1, c.ownSlot);
        for (int turn = 1; turn <= 3; turn++) {
            KitTest_QueueRand({turn * 30, kMode0Draw.draw});
            const Turn t = RunTurn(u);
            EXPECT_EQ(t.queued, std::vector<Queued>({c.action})) << turn;
            EXPECT_EQ(t.drawBounds, c.bounds) << turn;
            KitTest_ClearRandQueue();
        }
    }
}

// 271 aims at the lowest occupied front slot every turn and never draws for it.
TEST_F(FieldEnemyScriptState, AimOf271StaysOnTheFirstFrontMember)
{
    DeleteUnit(battle->units[0]);
    battle->units[0] = nullptr;
    CUnit* u = Build(271, 1);
    for (int turn = 1; turn <= 10; turn++) {
        const Turn t = RunTurn(u);
        EXPECT_EQ(t.drawBounds, std::vector<int>({99})) << turn;
        EXPECT_EQ(t.queued, std::vector<Queued>({{20076, 12, 1, 1}})) << turn;
    }
}

// Ten turns of every class, first with a full action queue (the action is dropped, but the turn
// is counted and r drawn) and then with room for it.
TEST_F(FieldEnemyScriptState, EveryClassRunsTenTurnsWithAndWithoutAFullQueue)
{
    const std::vector<int> numbers = FieldEnemyClassesIn(176, 299);
    ASSERT_EQ(numbers.size(), 78u);
    RunTenTurnsEach(numbers, [](int, const Turn&) {});
}

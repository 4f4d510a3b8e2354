// A battle manager with four party members in the front row, enemy units built straight from
// a family's maker (the field-enemy registry unless a test picks another), and helpers to read
// the recorded kit calls and the action queue.
#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "Kit.h"
#include "KitTest.h"
#include "battle/CBattleManager.h"
#include "enemies/EnemyRegistry.h"
#include "party/CUnit.h"

namespace enemy_test {

// The scripted lottery draw for a mode and the front slot it lands on: mode 0 gives slot 0 to
// draws 0..59, 1 to 60..89, 2 to 90..99, 3 to 100..102; mode 1 gives 20 draws to each slot.
struct Lottery {
    int draw;
    int slot;
};
constexpr Lottery kMode0Draw = {95, 2};
constexpr Lottery kMode1Draw = {65, 3};

// The target an enemy's action names when it acts on itself.
constexpr int kOnItself = -1;

struct Queued {
    int skillId;
    int caster;
    int target;
    int level;
};

inline bool operator==(const Queued& a, const Queued& b)
{
    return a.skillId == b.skillId && a.caster == b.caster && a.target == b.target && a.level == b.level;
}

inline std::ostream& operator<<(std::ostream& out, const Queued& q)
{
    return out << "{" << q.skillId << ", " << q.caster << ", " << q.target << ", " << q.level << "}";
}

// A party member: only its number matters to the target lottery (no roster, so no ability 1001).
class PartyStandIn : public CUnit {
public:
    PartyStandIn(CBattleManager* owner, int id, int battleSlot)
    {
        battle = owner;
        unitId = id;
        slot = battleSlot;
    }
};

// With all four front slots filled the lottery of mode 0 draws GetRand(102) (weights 60, 30,
// 10, 3) and mode 1 draws GetRand(79) (20 each), so neither is mistaken for the script's GetRand(99).
constexpr int kMode0Bound = 102;
constexpr int kMode1Bound = 79;

// Builds the enemy class of a number with (battle, slot, tier); nullptr for a number it lacks.
using EnemyMaker = CUnit* (*)(CBattleManager* battle, int number, int slot, int tier);

class FieldEnemyFixture : public ::testing::Test {
protected:
    std::unique_ptr<CBattleManager> battle;
    EnemyMaker maker = NewFieldEnemyClass;

    void SetUp() override
    {
        KitTest_Reset();
        KitTest_ClearRandQueue();
        KitTest_SeedRand(12345);
        battle = std::make_unique<CBattleManager>();
        for (int s = 0; s < 4; s++) battle->units[s] = new PartyStandIn(battle.get(), s + 1, s);
    }

    void TearDown() override
    {
        KitTest_SetRecording(false);
        battle.reset();
        KitTest_ClearRandQueue();
        KitTest_Reset();
    }

    // Builds an enemy into a slot, replacing what stood there.
    CUnit* Build(int number, int tier, int slot = 12)
    {
        DeleteUnit(battle->units[slot]);
        battle->units[slot] = nullptr;
        CUnit* u = maker(battle.get(), number, slot, tier);
        battle->units[slot] = u;
        return u;
    }

    // Builds an enemy with the kit recording, and returns the calls its constructor made.
    std::vector<std::string> BuildRecorded(int number, int tier, CUnit** built = nullptr)
    {
        DeleteUnit(battle->units[12]);
        battle->units[12] = nullptr;
        KitTest_SetRecording(true);
        KitTest_ClearLog();
        CUnit* u = Build(number, tier);
        std::vector<std::string> log = KitTest_TakeLog();
        KitTest_SetRecording(false);
        if (built) *built = u;
        return log;
    }

    // Takes the queued actions out of the battle's queue.
    std::vector<Queued> TakeQueue()
    {
        std::vector<Queued> taken;
        for (ActionQueueEntry& e : battle->queue) {
            if (e.skillId != -1) taken.push_back({e.skillId, e.casterSlot, e.targetSlot, e.level});
            e = {-1, -1, -1, -1};
        }
        return taken;
    }

    // One turn of a unit under recording: the actions it queued and the GetRand bounds it drew.
    struct Turn {
        std::vector<Queued> queued;
        std::vector<int> drawBounds;
    };

    Turn RunTurn(CUnit* unit)
    {
        TakeQueue();
        KitTest_SetRecording(true);
        KitTest_ClearLog();
        unit->ChooseAction();
        std::vector<std::string> log = KitTest_TakeLog();
        KitTest_SetRecording(false);
        Turn turn;
        turn.queued = TakeQueue();
        for (const std::string& line : log) {
            int bound = 0;
            if (std::sscanf(line.c_str(), "GetRand(%d)", &bound) == 1) turn.drawBounds.push_back(bound);
        }
        return turn;
    }

    // Ten turns of each class, first with a full action queue (the action is dropped, but the
    // turn is counted and r drawn first) and then with room for it; `perTurn(number, turn)`
    // adds a block's own checks on each turn with room. The unit starts at hpPercent of its HP.
    template <typename PerTurn>
    void RunTenTurnsEach(const std::vector<int>& numbers, PerTurn perTurn, int hpPercent = 100)
    {
        for (int number : numbers) {
            SCOPED_TRACE(testing::Message() << number << " at " << hpPercent << " % HP");
            CUnit* u = Build(number, 1, 15);
            u->hp = u->stats[StatMaxHp] * hpPercent / 100;
            for (ActionQueueEntry& e : battle->queue) e = {10000, 0, 12, 1};
            for (int turn = 1; turn <= 10; turn++) {
                KitTest_SetRecording(true);
                KitTest_ClearLog();
                u->ChooseAction();
                const std::vector<std::string> log = KitTest_TakeLog();
                KitTest_SetRecording(false);
                size_t first = 0;
                while (first < log.size() && log[first].rfind("GetRand(", 0) != 0) first++;
                ASSERT_LT(first, log.size()) << turn;
                EXPECT_EQ(log[first].rfind("GetRand(99)=", 0), 0u) << turn;
                EXPECT_EQ(u->aiScratch[99], turn);
            }
            for (const ActionQueueEntry& e : battle->queue) {
                EXPECT_TRUE(e.skillId == 10000 && e.casterSlot == 0 && e.targetSlot == 12 && e.level == 1);
            }
            TakeQueue();
            for (int turn = 11; turn <= 20; turn++) {
                const Turn t = RunTurn(u);
                ASSERT_EQ(t.queued.size(), 1u) << turn;
                EXPECT_EQ(t.queued[0].caster, 15);
                EXPECT_EQ(u->aiScratch[99], turn);
                perTurn(number, t);
            }
        }
    }
};

// The numbers first..last that have a class in a family (the field enemies by default).
inline std::vector<int> FieldEnemyClassesIn(int first, int last, EnemyMaker maker = NewFieldEnemyClass)
{
    std::vector<int> numbers;
    for (int n = first; n <= last; n++) {
        CUnit* u = maker(nullptr, n, 12, 0);
        if (u) numbers.push_back(n);
        DeleteUnit(u);
    }
    return numbers;
}

// The lines of a log that start with a kit operation's name and its opening parenthesis.
inline std::vector<std::string> CallsOf(const std::vector<std::string>& log, const std::string& name)
{
    std::vector<std::string> found;
    for (const std::string& line : log) {
        if (line.rfind(name + "(", 0) == 0) found.push_back(line);
    }
    return found;
}

}  // namespace enemy_test

// Floor 47's events: the three battles with their rewards, the three finds, the vine that clears
// floor 48's third thicket, and the hole marker that only shows its symbol and, when an arrival
// starts it, ends on its first frame.
#include <cstring>
#include <string>
#include <vector>

#include "events/CEventManager.h"
#include "tests/events/story/LateFloorsSupport.h"
#include "tests/events/story/StoryEventsFixture.h"

namespace {

using scripttest::StepResult;
using scripttest::ScriptDriver;

class Floor47Events : public storytest::StoryEventsOn<47> {};

// Every class of the floor runs to its end with decide held; the end writes the flags of its
// table and no others.
TEST_F(Floor47Events, EveryClassRunsToItsEnd)
{
    const EndCase cases[] = {
        {4714, 0, 1, 5, 0, 70, {{4714, 2}, {4824, 2}, {4822, 0}, {4823, 0}}},
        {4715, 0, 1, 5, 0, 210, {{4715, 2}, {4816, 1}}},
        {4716, 0, 1, 5, 0, 160, {{4716, 2}, {2116, 1}}},
        {4717, 0, 1, 5, 0, 150, {{4717, 2}, {2210, 1}}},
        {4718, 194, 1, 7, 1, 230, {{4718, 2}, {4719, 0}, {4721, 0}}},
        {4719, 196, 1, 7, 1, 400, {{4719, 2}, {4718, 0}}},
        {4721, 760, 1, 7, 1, 200, {{4721, 2}, {4718, 0}}},
        {4724, 0, 0, 25, 0, 0, {{4724, 1}}},
    };
    for (const EndCase& c : cases) ExpectRunsToItsEnd(c);
}

// The view markers (the great hole's on floor 47, the gates' on floor 50) end on their first
// call, load nothing, draw the labyrinth (a gate marker draws nothing) and write no flag; they
// show their symbol and no step starts them.
TEST_F(Floor47Events, TheViewMarkersEndOnTheirFirstFrameOverTheLabyrinth)
{
    struct Case {
        int number, symbol;
    };
    for (const Case& c : {Case{4724, 25}, Case{5012, 67}}) {
        for (int flag : {0, 1, 2}) {
            SCOPED_TRACE(testing::Message() << c.number << " flag " << flag);
            events->eventFlags[c.number] = flag;
            ScriptDriver run = Start(c.number);
            EXPECT_EQ(Running().Trigger, 0);
            EXPECT_EQ(Running().Symbol, c.symbol);
            run.record = true;
            const StepResult call = run.Step(true);
            EXPECT_EQ(call.result, 1);
            EXPECT_EQ(call.frame, 1);
            EXPECT_TRUE(scripttest::Only(call.log, "LoadGraph").empty());
            EXPECT_FALSE(call.log.empty());
            EXPECT_EQ(Running().BoxBase, 0);
            EXPECT_EQ(run.Flag(c.number), flag);
        }
    }
}

// The battles' rewards and records: fragments add up (2 and 3), the boss's remains and the finds
// set their item to 1 whatever was held; every enemy fought reads 100 afterwards whatever it held.
TEST_F(Floor47Events, TheRewardsAndTheRecordsOfTheBattlesAndFinds)
{
    struct Case {
        int number;
        int param;
        int item;
        int held;
        int after;
        std::vector<int> enemies;
    };
    const Case cases[] = {
        {4718, 194, 861, 4, 6, {2006, 2042}}, {4719, 196, 861, 6, 9, {2021, 2045, 2049}},
        {4721, 760, 898, 3, 1, {9403}},       {4715, 0, 900, 3, 1, {}},
        {4716, 0, 907, 0, 1, {}},             {4717, 0, 902, 2, 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        events->eventFlags[c.number] = 1;
        ItemStock::count[c.item] = c.held;
        ItemStock::obtained[c.item] = 0;
        for (int e : c.enemies) roster->words[Word::DefeatCounts + e] = 7;
        ScriptDriver run = Start(c.number, c.param);
        EXPECT_EQ(RunToEnd(run), c.enemies.empty() ? 0 : 1);
        EXPECT_EQ(run.last.result, 1);
        EXPECT_EQ(ItemStock::count[c.item], c.after);
        EXPECT_EQ(ItemStock::obtained[c.item], 1);
        for (int e : c.enemies) EXPECT_EQ(roster->words[Word::DefeatCounts + e], 100) << e;
    }
}

// The notices: the item is written on the tenth frame of the fading phase, which then ends by
// itself, and at no other moment; the fragment notices name the count.
TEST_F(Floor47Events, TheNoticeGivesItsItemOnTheTenthFrameOfItsFading)
{
    struct Case {
        int number;
        int param;
        int showPhase;
        int item;
        int amount;
        std::string text;
    };
    const Case cases[] = {
        {4718, 194, 160, 861, 2, "特殊アイテム「%s」を２個手に入れた！"},
        {4719, 196, 170, 861, 3, "特殊アイテム「%s」を３個手に入れた！"},
        {4721, 760, 130, 898, 1, "特殊アイテム「%s」を手に入れた！"},
        {4715, 0, 80, 900, 1, "特殊アイテム「%s」を手に入れた！"},
        {4716, 0, 40, 907, 1, "特殊アイテム「%s」を手に入れた！"},
        {4717, 0, 20, 902, 1, "特殊アイテム「%s」を手に入れた！"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        events->eventFlags[c.number] = 1;
        ItemStock::count[c.item] = 0;
        ScriptDriver run = Start(c.number, c.param);
        run.skip = true;
        for (int round = 0; round < 3 && Running().Phase != c.showPhase; ++round) {
            run.RunUntil(c.showPhase);
            if (system->sceneState == SCENE_BATTLE) WinBattle();
        }
        run.skip = false;
        ASSERT_EQ(Running().Phase, c.showPhase);
        char name[200];
        const char* itemName = items->GetName(c.item);
        FillItemName(name, sizeof name, c.text.c_str(), itemName != nullptr ? itemName : "");
        run.record = true;
        const StepResult shown = run.Step(false);
        EXPECT_EQ(latefloors::NoticeTexts(shown.log), std::vector<std::string>{name});
        run.record = false;
        for (int f = 2; f <= 10; ++f) run.Step(false);
        ASSERT_EQ(run.Step(true).phase, c.showPhase + 10);
        for (int f = 1; f <= 9; ++f) {
            ASSERT_EQ(run.Step(false).phase, c.showPhase + 10) << f;
            ASSERT_EQ(ItemStock::count[c.item], 0) << f;
        }
        EXPECT_EQ(run.Step(false).phase, c.showPhase + 20);
        EXPECT_EQ(ItemStock::count[c.item], c.amount);
        run.skip = true;
        run.Run(5000);
        EXPECT_EQ(run.last.result, 1);
        EXPECT_EQ(ItemStock::count[c.item], c.amount);
    }
}

// After the victory the shadows' resume shows no line and moves on at frame 128 by itself; the
// boss's waits for decide after its line at frame 120.
TEST_F(Floor47Events, TheResumeAfterEachBattle)
{
    struct Case {
        int number;
        int param;
        int resumePhase;
        bool line;
    };
    const Case cases[] = {{4718, 194, 150, false}, {4719, 196, 150, false}, {4721, 760, 90, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        events->eventFlags[c.number] = 1;
        ScriptDriver run = Start(c.number, c.param);
        run.skip = true;
        run.Run(5000);
        ASSERT_EQ(system->sceneState, SCENE_BATTLE);
        WinBattle();
        run.skip = false;
        ASSERT_EQ(Running().Phase, c.resumePhase);
        for (int f = 1; f <= 127; ++f) ASSERT_EQ(run.Step(true).phase, c.resumePhase) << f;
        EXPECT_EQ(Running().DialogueOn, c.line ? 1 : 0);
        EXPECT_EQ(run.Step(false).phase, c.line ? c.resumePhase : c.resumePhase + 10);
        if (c.line) {
            EXPECT_EQ(run.Step(true).phase, c.resumePhase + 10);
        }
    }
}

}  // namespace

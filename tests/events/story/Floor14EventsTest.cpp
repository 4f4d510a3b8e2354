// Floor 14's events 1410..1420: every class run to its end, 1410's three thresholds and its
// 280 -> 281 -> 290 steps, the scene changes of 1411, the boss and rematch sharing (76, 52), the
// rematch's silent end, the hidden boss's held notice, and the orbs' flash.
#include <algorithm>
#include <cstring>

#include "Kit.h"
#include "events/EventClasses.h"
#include "events/script/ScriptRunner.h"
#include "events/story/1400/Story1400.h"
#include "labyrinth/CLabyrinth.h"
#include "party/CUnit.h"
#include "tests/events/story/LateFloorsSupport.h"
#include "tests/events/story/StoryEventsFixture.h"

namespace {

using scripttest::StepResult;
using scripttest::ScriptDriver;

class Floor14Events : public storytest::StoryEvents {
public:
    void SetUp() override
    {
        StoryEvents::SetUp();
        labyrinth->Floor = 14;
        labyrinth->events = events.get();
    }
};

TEST_F(Floor14Events, EveryClassRunsToItsEnd)
{
    const EndCase cases[] = {
        {1410, 0, -1, -1, 0, 80, {{1410, 1}}},
        {1411, 0, -1, -1, 0, 300, {{1411, 2}, {1412, 1}}},
        {1412, 60, -1, -1, 1, 180, {{1412, 2}}},
        {1413, 55, -1, -1, 1, 250, {{1413, 2}}},
        {1415, 158, -1, -1, 1, 110, {{1415, 2}}},
        {1416, 0, -1, -1, 0, 50, {{1416, 2}, {1417, 0}}},
        {1417, 0, -1, -1, 0, 50, {{1417, 2}, {1416, 0}}},
        {1420, 126, -1, -1, 1, 20, {{1420, 2}}},
    };
    for (const EndCase& c : cases) ExpectRunsToItsEnd(c);
    EXPECT_EQ(roster->words[Word::recruitedFlags + 42], 1);  // 1412
}

// All three counters at their values play the long path through 280, 281 and 290 to item 848;
// any one of them one below plays the short path, which leaves the flag at 1.
TEST_F(Floor14Events, Event1410WaitsForItsThreeCounters)
{
    struct Case {
        int pc21;
        int pc13;
        int drops;
        int endPhase;
    };
    const Case cases[] = {{400, 200, 200, 430}, {399, 200, 200, 80}, {400, 199, 200, 80}, {400, 200, 199, 80}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pc21 + c.pc13 + c.drops);
        events->eventFlags[1410] = 1;
        roster->GetRecord(21)->battleCount = c.pc21;
        roster->GetRecord(13)->battleCount = c.pc13;
        roster->words[Word::itemsDropped] = c.drops;
        ItemStock::count[848] = 4;
        ItemStock::obtained[848] = 0;
        ScriptDriver run = Start(1410);
        run.skip = true;
        const std::vector<int> phases = run.Run(8000);
        EXPECT_EQ(run.last.phase, c.endPhase);
        const bool full = c.endPhase == 430;
        EXPECT_EQ(run.Flag(1410), full ? 2 : 1);
        EXPECT_EQ(ItemStock::count[848], full ? 1 : 4);  // set, not added
        EXPECT_EQ(ItemStock::obtained[848], full ? 1 : 0);
        if (full) {
            const auto at = std::find(phases.begin(), phases.end(), 270);
            ASSERT_NE(at, phases.end());
            ASSERT_GE(phases.end() - at, 4);
            EXPECT_EQ((std::vector<int>(at, at + 4)), (std::vector<int>{270, 280, 281, 290}));
            EXPECT_EQ(phases[1], 200);
        }
        DeleteEvent(events->runningEvent);
        events->runningEvent = nullptr;
    }
}

// The scene changes of 1411: a second black veil 4 a frame up to 79, then 640 - 4 x frame; on
// frame 70 the portraits and the box go; the line comes on frame 240 (70) and 200 (120).
TEST_F(Floor14Events, Event1411ChangesSceneUnderASecondVeil)
{
    events->eventFlags[1411] = 1;
    ScriptDriver run = Start(1411);
    run.RunUntil(70);
    struct Case {
        int frame;
        int veil;
    };
    for (const Case& c : {Case{1, 4}, Case{64, 256}, Case{79, 316}, Case{80, 320}, Case{96, 256}, Case{159, 4}}) {
        SCOPED_TRACE(c.frame);
        Running().Frame = c.frame - 1;
        run.record = true;
        const StepResult call = run.Step();
        run.record = false;
        EXPECT_EQ(storytest::DimAlpha(call.log), c.veil);
    }
    Running().Frame = 69;
    run.Step();
    EXPECT_EQ(Running().DialogueOn, 0);
    for (const PortraitSlot& slot : Running().Portraits) EXPECT_EQ(slot.Current, 0);
    Running().Frame = 199;
    run.Step();
    EXPECT_EQ(Running().Portraits[0].Current, 42);
    Running().Frame = 239;
    run.Step();
    EXPECT_EQ(Running().DialogueOn, 1);
    EXPECT_EQ(Running().Speaker, 42);
    EXPECT_EQ(run.Step(true).phase, 70);  // frame 241..247 ignore decide
    Running().Frame = 247;
    EXPECT_EQ(run.Step(true).phase, 80);
    run.RunUntil(120);
    Running().Frame = 69;
    run.Step();
    EXPECT_EQ(Running().Portraits[11].Current, 2);
    EXPECT_EQ(Running().Portraits[10].Current, 1);
    Running().Frame = 199;
    run.Step();
    EXPECT_EQ(Running().Speaker, 2);
    Running().Frame = 206;
    EXPECT_EQ(run.Step(true).phase, 120);
    EXPECT_EQ(run.Step(true).phase, 130);
}

// On the shared cell both armed events are started in placement order and the rematch, started
// last, is the one that runs; with the rematch not armed (or done) the boss runs.
class Floor14Walk : public storytest::StoryWalk {};

TEST_F(Floor14Walk, TheRematchRunsWhereTheBossAndItShareACell)
{
    OpenRow(75, 76, 52);
    lab->Floor = 14;
    for (int rematch : {1, 0, 2}) {
        SCOPED_TRACE(rematch);
        Place(0, 1413, 76, 52, 1, 55);
        Place(1, 1420, 76, 52, rematch, 126);
        lab->PosX = 75;
        lab->PosY = 52;
        lab->Facing = 2;
        lab->LabyrinthState = 1;
        sys->sceneState = SCENE_LABYRINTH;
        Step(PAD_INPUT_RIGHT);
        ASSERT_EQ(sys->sceneState, SCENE_EVENT);
        ASSERT_NE(ev->runningEvent, nullptr);
        EXPECT_EQ(ev->runningEvent->Number, rematch == 1 ? 1420 : 1413);
        DeleteEvent(ev->runningEvent);
        ev->runningEvent = nullptr;
    }
}

// 1420: the battle with 9307, then, back from it, 100 frames under the closing veil and the end
// on the 100th with 9307's entry at 100, no key needed. 1413 does not give a second seal.
TEST_F(Floor14Events, TheRematchEndsByItselfAndTheBossGivesItsSealOnce)
{
    events->eventFlags[1420] = 1;
    ScriptDriver run = Start(1420, 126);
    run.Run(100, ScriptDriver::Never);
    ASSERT_EQ(system->sceneState, SCENE_BATTLE);
    EXPECT_EQ(battle->savedEnemies[1], 9307);
    EXPECT_EQ(system->currentBgm, 210);
    roster->words[Word::DefeatCounts + 9307] = 1;
    WinBattle();
    run.Run(200, ScriptDriver::Never);
    EXPECT_EQ(run.last.result, 1);
    EXPECT_EQ(run.last.phase, 20);
    EXPECT_EQ(run.last.frame, 100);
    EXPECT_EQ(roster->words[Word::DefeatCounts + 9307], 100);
    EXPECT_EQ(run.Flag(1420), 2);
    DeleteEvent(events->runningEvent);
    events->runningEvent = nullptr;

    for (int held : {0, 2}) {
        SCOPED_TRACE(held);
        events->eventFlags[1413] = 1;
        ItemStock::count[850] = held;
        ItemStock::obtained[850] = held > 0 ? 1 : 0;
        ScriptDriver boss = Start(1413, 55);
        RunToEnd(boss);
        EXPECT_EQ(boss.last.phase, 250);
        EXPECT_EQ(ItemStock::count[850], held > 0 ? held : 1);
        EXPECT_EQ(ItemStock::obtained[850], 1);
        EXPECT_EQ(boss.Flag(1413), 2);
        DeleteEvent(events->runningEvent);
        events->runningEvent = nullptr;
    }
}

// 1415's notice: the portraits go on frame 20, the panel is held back to frame 60 and full from
// 66, decide counts from frame 80, and 110 ends on its frame 20 with the flag 2. 1615 plays the
// same script with its own boss and flag.
TEST_F(Floor14Events, TheHiddenBossHoldsItsNoticeBack)
{
    struct Case {
        int number;
        int boss;
    };
    for (const Case& c : {Case{1415, 9353}, Case{1615, 9354}}) {
        SCOPED_TRACE(c.number);
        events->eventFlags[c.number] = 1;
        roster->words[Word::DefeatCounts + c.boss] = 1;
        ScriptDriver run = Start(c.number, 150);
        run.skip = true;
        run.Run(8000);
        ASSERT_EQ(system->sceneState, SCENE_BATTLE);
        EXPECT_EQ(battle->savedEnemies[1], c.boss);
        EXPECT_EQ(system->currentBgm, 251);
        WinBattle();
        run.RunUntil(100);
        EXPECT_EQ(roster->words[Word::DefeatCounts + c.boss], 1);  // no record written
        run.skip = false;
        Running().Frame = 18;
        run.Step();
        EXPECT_NE(Running().Portraits[10].Current, 0);
        run.Step();  // frame 20
        for (const PortraitSlot& slot : Running().Portraits) EXPECT_EQ(slot.Current, 0);
        EXPECT_EQ(Running().DialogueOn, 1);  // the box keeps its last line
        struct Alpha {
            int frame;
            int alpha;
        };
        for (const Alpha& a : {Alpha{59, -50}, Alpha{60, 0}, Alpha{61, 50}, Alpha{65, 250}, Alpha{66, 300}}) {
            SCOPED_TRACE(a.frame);
            Running().Frame = a.frame - 1;
            run.record = true;
            const StepResult call = run.Step();
            run.record = false;
            EXPECT_TRUE(storytest::Logged(call.log, "SetDrawBlendMode(1, " + std::to_string(a.alpha) + ")"));
            EXPECT_EQ(latefloors::NoticeTexts(call.log).size(), 2u);
        }
        Running().Frame = 78;
        EXPECT_EQ(run.Step(true).phase, 100);  // frame 79
        EXPECT_EQ(run.Step(true).phase, 110);  // frame 80
        run.record = true;
        EXPECT_TRUE(latefloors::NoticeTexts(run.Step().log).empty());
        run.record = false;
        Running().Frame = 18;
        EXPECT_EQ(run.Step().result, 0);
        EXPECT_EQ(run.Flag(c.number), 1);
        const StepResult end = run.Step();
        EXPECT_EQ(end.result, 1);
        EXPECT_EQ(end.frame, 20);
        EXPECT_EQ(run.Flag(c.number), 2);
        DeleteEvent(events->runningEvent);
        events->runningEvent = nullptr;
    }
}

// The orbs' flash: 2 a frame to 118 on frame 59, 255 on 60, down 5 a frame, none from 120.
TEST_F(Floor14Events, TheOrbsVanishInAWhiteFlash)
{
    events->eventFlags[1417] = 1;
    ScriptDriver run = Start(1417);
    run.RunUntil(10);
    struct Case {
        int frame;
        std::vector<int> added;
    };
    for (const Case& c : {Case{1, {2}}, Case{59, {118}}, Case{60, {255}}, Case{110, {5}}, Case{119, {-40}},
                          Case{120, {}}}) {
        SCOPED_TRACE(c.frame);
        Running().Frame = c.frame - 1;
        run.record = true;
        const StepResult call = run.Step();
        run.record = false;
        EXPECT_EQ(latefloors::Strengths(latefloors::Boxes(call.log, 2)), c.added);
    }
}

}  // namespace

// Floor 16's events 1600 and 1610..1615: every class run to its end, the rift chain through floors
// 16, 17 and 18 to the freed cell of 1611, Pc47's scene change and joining, and the boss's skipped
// phase.
#include <cstring>

#include "events/EventClasses.h"
#include "events/story/1600/Story1600.h"
#include "events/story/1700/Story1700.h"
#include "events/story/1800/Story1800.h"
#include "labyrinth/CLabyrinth.h"
#include "tests/events/story/StoryEventsFixture.h"

namespace {

using scripttest::StepResult;
using scripttest::ScriptDriver;

class Floor16Events : public storytest::StoryEvents {
public:
    void SetUp() override
    {
        StoryEvents::SetUp();
        labyrinth->Floor = 16;
        labyrinth->events = events.get();
    }
    void Finished()
    {
        DeleteEvent(events->runningEvent);
        events->runningEvent = nullptr;
    }
};

TEST_F(Floor16Events, EveryClassRunsToItsEnd)
{
    const EndCase cases[] = {
        {1600, 0, -1, -1, 0, 240, {{1600, 2}}},
        {1610, 122, -1, -1, 1, 270, {{1610, 2}, {1710, 1}}},
        {1611, 0, -1, -1, 0, 110, {{1611, 1}}},
        {1612, 0, -1, -1, 0, 640, {{1612, 2}, {1113, 1}}},
        {1613, 72, -1, -1, 1, 170, {{1613, 2}}},
        {1614, 130, -1, -1, 1, 20, {{1614, 2}}},
        {1615, 152, -1, -1, 1, 110, {{1615, 2}, {1415, 0}}},
    };
    for (const EndCase& c : cases) {
        ExpectRunsToItsEnd(c);
        Finished();
    }
}

// The chain: 1610 arms 1710, 1710 arms 1811, and 1811 retires the rift 1611, whose cell then
// stops blocking. Each battle records 100 for its creature. Until then the rift replays and writes
// nothing.
TEST_F(Floor16Events, TheRiftChainFreesTheBlockedCell)
{
    events->eventFlags[1611] = 1;
    events->PlaceEvent(1611, 52, 34, 0);
    ASSERT_EQ(labyrinth->IsBlockedByEvent(52, 34), 1);
    for (int visit = 0; visit < 2; ++visit) {
        ScriptDriver rift = Start(1611);
        RunToEnd(rift);
        EXPECT_EQ(rift.last.phase, 110);
        EXPECT_EQ(rift.Flag(1611), 1);
        Finished();
    }
    EXPECT_EQ(labyrinth->IsBlockedByEvent(52, 34), 1);

    struct Link {
        int number;
        int param;
        int creature;
        int armed;
    };
    events->eventFlags[1610] = 1;
    for (const Link& l : {Link{1610, 122, 9341, 1710}, Link{1710, 132, 9342, 1811}, Link{1811, 142, 9343, 0}}) {
        SCOPED_TRACE(l.number);
        ASSERT_EQ(events->eventFlags[l.number], 1);
        labyrinth->Floor = l.number / 100;
        roster->words[Word::DefeatCounts + l.creature] = 1;
        ScriptDriver run = Start(l.number, l.param);
        run.skip = true;
        run.Run(8000);
        ASSERT_EQ(system->sceneState, SCENE_BATTLE);
        EXPECT_EQ(battle->savedEnemies[1], l.creature);
        EXPECT_EQ(system->currentBgm, 230);
        WinBattle();
        run.Run(8000);
        EXPECT_EQ(run.last.result, 1);
        EXPECT_EQ(run.Flag(l.number), 2);
        EXPECT_EQ(roster->words[Word::DefeatCounts + l.creature], 100);
        if (l.armed != 0) {
            EXPECT_EQ(run.Flag(l.armed), 1);
        }
        Finished();
    }
    EXPECT_EQ(events->eventFlags[1611], 2);
    EXPECT_EQ(labyrinth->IsBlockedByEvent(52, 34), 0);
}

// 1612's scene change: black from frame 51 to 69 of 110, portraits and box gone on 60, Pc47 on
// 150, her line on 210, decide from 218. The end arms 1113 and recruits Pc47 once.
TEST_F(Floor16Events, Event1612ChangesSceneAndRecruitsPc47)
{
    events->eventFlags[1612] = 1;
    ScriptDriver run = Start(1612);
    run.RunUntil(110);
    for (int frame : {51, 55, 60, 65, 69}) {
        SCOPED_TRACE(frame);
        Running().Frame = frame - 1;
        run.record = true;
        const StepResult call = run.Step();
        run.record = false;
        EXPECT_GE(storytest::DimAlpha(call.log), 255);
    }
    Running().Frame = 49;
    run.record = true;
    EXPECT_EQ(storytest::DimAlpha(run.Step().log), 250);
    run.record = false;
    Running().Frame = 59;
    run.Step();
    EXPECT_EQ(Running().DialogueOn, 0);
    for (const PortraitSlot& slot : Running().Portraits) EXPECT_EQ(slot.Current, 0);
    Running().Frame = 149;
    run.Step();
    EXPECT_EQ(Running().Portraits[0].Current, 47);
    Running().Frame = 209;
    run.Step();
    EXPECT_EQ(Running().DialogueOn, 1);
    EXPECT_EQ(Running().Speaker, 47);
    Running().Frame = 216;
    EXPECT_EQ(run.Step(true).phase, 110);  // frame 217
    EXPECT_EQ(run.Step(true).phase, 120);  // frame 218

    roster->words[Word::recruitedFlags + 47] = 0;
    RunToEnd(run);
    EXPECT_EQ(run.last.phase, 640);
    EXPECT_EQ(run.Flag(1612), 2);
    EXPECT_EQ(run.Flag(1113), 1);
    EXPECT_EQ(roster->words[Word::recruitedFlags + 47], 1);
}

// 1613 goes from 60 straight to its battle in 80 (which hands over to 90) and gives seal 852 once.
TEST_F(Floor16Events, Event1613SkipsPhase70AndGivesTheSealOnce)
{
    events->eventFlags[1613] = 1;
    ItemStock::count[852] = 0;
    ScriptDriver run = Start(1613, 72);
    run.skip = true;
    const std::vector<int> phases = run.Run(8000);
    EXPECT_EQ(std::vector<int>(phases.end() - 3, phases.end()), (std::vector<int>{60, 80, 90}));
    ASSERT_EQ(system->sceneState, SCENE_BATTLE);
    EXPECT_EQ(battle->savedEnemies[1], 9160);
    WinBattle();
    run.Run(8000);
    EXPECT_EQ(run.last.phase, 170);
    EXPECT_EQ(ItemStock::count[852], 1);
    EXPECT_EQ(ItemStock::obtained[852], 1);
}

}  // namespace

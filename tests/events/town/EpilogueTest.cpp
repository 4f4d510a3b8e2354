// The epilogue (60) started by the town's top after the story's end, its 59 lines over the town
// in its red light, its silent opening and its end; the rim scene of the hole (140); and the
// message-box test (10001), which never ends.
#include <map>
#include <string>
#include <vector>

#include "events/CEvent10001.h"
#include "events/script/ScriptTexts.h"
#include "events/story/0100/Story0100.h"
#include "events/town/TownEvents.h"
#include "labyrinth/CLabyrinth.h"
#include "tests/events/story/StoryEventsFixture.h"
#include "tests/party/PartyTestSupport.h"
#include "town/CTown.h"

namespace {

using scripttest::StepResult;
using scripttest::ScriptDriver;

// The town's top starts the epilogue on its first frame once the story is cleared, and arms the
// post-game in the same frame; any other place waits.
TEST(EpilogueStart, TheTownsTopStartsTheEpilogueAndArmsThePostGame)
{
    partytest::World w;
    w.labyrinth->events = w.events.get();
    w.SetFlag(30, 2);
    w.SetFlag(2014, 2);
    w.system->sceneState = SCENE_TOWN;
    w.town->facility = PLACE_SAVE_HOUSE;
    KitTest_SetJoypad(0);
    w.system->UpdateInput();
    w.town->RunFrame();
    EXPECT_EQ(w.system->sceneState, SCENE_TOWN);
    w.town->facility = PLACE_SQUARE;
    w.town->RunFrame();
    EXPECT_EQ(w.system->sceneState, SCENE_EVENT);
    ASSERT_NE(w.events->runningEvent, nullptr);
    EXPECT_EQ(w.events->runningEvent->Number, 60);
    EXPECT_EQ(w.system->triggerSlot, 60);
    EXPECT_EQ(w.events->eventFlags[54], 2);
    EXPECT_EQ(w.events->eventFlags[140], 1);
}

class Epilogue : public storytest::StoryEvents {
public:
    void SetUp() override
    {
        StoryEvents::SetUp();
        events->eventFlags[2014] = 2;
        labyrinth->FloorTint[0] = 10;
        labyrinth->FloorTint[1] = 20;
        labyrinth->FloorTint[2] = 30;
    }
    bool RedLight() const
    {
        return labyrinth->FloorTint[0] == 255 && labyrinth->FloorTint[1] == 25 && labyrinth->FloorTint[2] == 0;
    }
};

// Phase 0: 60 frames out of black in silence; the title music from phase 10, whose first line
// comes on frame 31 and waits for frame 38; the red light on every frame; 59 lines by their
// speakers; the end on frame 60 of phase 600 with result -1 and flag 60 done.
TEST_F(Epilogue, TheEpiloguePlaysItsLinesInTheRedLightAndReturnsToTheTown)
{
    system->PlayBgm(BGM_TOWN);
    system->sceneState = SCENE_EVENT;
    events->StartEvent(60, 0, 0, 0);
    ScriptDriver run(system.get(), events->runningEvent);
    EXPECT_EQ(Running().Symbol, 5);
    run.record = true;
    for (int f = 1; f <= 59; ++f) {
        const StepResult call = run.Step(true);
        ASSERT_EQ(call.phase, 0) << f;
        ASSERT_TRUE(RedLight()) << f;
        ASSERT_EQ(system->currentBgm, 0) << f;
        if (f == 9) {
            EXPECT_EQ(storytest::DimAlpha(call.log), 255);
        }
    }
    run.record = false;
    EXPECT_EQ(run.Step(true).phase, 10);
    for (int f = 1; f <= 37; ++f) {
        ASSERT_EQ(run.Step(true).phase, 10) << f;
        ASSERT_EQ(system->currentBgm, 1) << f;
        ASSERT_EQ(Running().DialogueOn, f >= 31 ? 1 : 0) << f;
    }
    EXPECT_EQ(Running().Speaker, -1);
    EXPECT_EQ(run.Step(true).phase, 20);

    std::map<int, int> speakers{{-1, 1}};
    int lines = 1;
    for (int i = 0; i < 100000 && Running().Phase < 600; ++i) {
        const int phase = Running().Phase;
        const StepResult call = run.Step(true);
        ASSERT_TRUE(RedLight());
        ASSERT_EQ(system->currentBgm, 1);
        if (Running().Reveal == 0 && Running().Frame > 0 && call.phase == phase) {
            ++speakers[Running().Speaker];
            ++lines;
        }
    }
    EXPECT_EQ(lines, 59);
    EXPECT_EQ(speakers, (std::map<int, int>{{-1, 4}, {1, 15}, {2, 17}, {3, 9}, {4, 14}}));
    ASSERT_EQ(Running().Phase, 600);
    for (int f = 1; f <= 59; ++f) {
        ASSERT_EQ(run.Step(true).result, 0) << f;
        ASSERT_EQ(Running().DialogueOn, 1);
    }
    EXPECT_EQ(run.Flag(60), 0);
    run.record = true;
    const StepResult last = run.Step(true);
    EXPECT_EQ(last.result, -1);
    EXPECT_EQ(last.frame, 60);
    EXPECT_TRUE(last.log.empty());  // ended before anything is drawn
    EXPECT_EQ(run.Flag(60), 2);
    EXPECT_TRUE(RedLight());
}

// The three portraits of phase 530 leave one after another, then its line on frame 101.
TEST_F(Epilogue, ThePortraitsLeaveOneByOneBeforeTheLineOfPhase530)
{
    system->sceneState = SCENE_EVENT;
    events->StartEvent(60, 0, 0, 0);
    ScriptDriver run(system.get(), events->runningEvent);
    run.skip = true;
    run.RunUntil(530);
    ASSERT_EQ(Running().Phase, 530);
    run.skip = false;
    EXPECT_EQ(Running().Portraits[10].Current, 2);
    EXPECT_EQ(Running().Portraits[0].Current, 4);
    EXPECT_EQ(Running().Portraits[1].Current, 3);
    const int leaves[][2] = {{1, 10}, {8, 0}, {15, 1}};
    int f = 0;
    for (const auto& [frame, slot] : leaves) {
        while (f < frame - 1) {
            run.Step(true);
            ++f;
        }
        EXPECT_NE(Running().Portraits[slot].Current, 0) << frame;
        run.Step(true);
        ++f;
        EXPECT_EQ(Running().Portraits[slot].Current, 0) << frame;
    }
    while (f < 107) {
        ASSERT_EQ(run.Step(true).phase, 530) << f;
        ++f;
    }
    EXPECT_EQ(Running().Speaker, 1);
    EXPECT_EQ(run.Step(true).phase, 540);
}

// The rim scene: 13 lines, its own flag done, the party left where it stands.
TEST_F(Epilogue, TheRimSceneRunsOnceAndLeavesThePartyWhereItStands)
{
    labyrinth->Floor = 1;
    labyrinth->PosX = 70;
    labyrinth->PosY = 61;
    events->eventFlags[140] = 1;
    ScriptDriver run = Start(140);
    EXPECT_EQ(Running().Symbol, 0);
    run.skip = true;
    const std::vector<int> phases = run.Run(5000);
    EXPECT_EQ(phases, (std::vector<int>{0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120, 130, 140}));
    EXPECT_EQ(run.last.result, 1);
    EXPECT_EQ(run.Flag(140), 2);
    EXPECT_EQ(labyrinth->Floor, 1);
    EXPECT_EQ(labyrinth->PosY, 61);
}

// The message-box test: decide shows a one-row line of speaker 2, cancel a two-row line of
// speaker 1, again and again; it never returns anything but 0 and draws no portraits.
TEST_F(Epilogue, TheMessageBoxTestNeverEnds)
{
    system->sceneState = SCENE_EVENT;
    events->StartEvent(10001, 0, 0, 0);
    CEvent& test = Running();
    EXPECT_EQ(test.Trigger, 1);
    for (int& p : system->pressed) p = 0;
    for (int f = 1; f <= 20; ++f) EXPECT_EQ(test.Update(), 0);
    EXPECT_EQ(test.Phase, 10);
    for (int round = 0; round < 3; ++round) {
        for (int& p : system->pressed) p = 0;
        system->pressed[0] = 1;
        EXPECT_EQ(test.Update(), 0);
        EXPECT_EQ(test.Speaker, 2);
        EXPECT_STREQ(test.Text, GetScriptLine(10001, 10));
        for (int& p : system->pressed) p = 0;
        system->pressed[1] = 1;
        EXPECT_EQ(test.Update(), 0);
        EXPECT_EQ(test.Speaker, 1);
        EXPECT_STREQ(test.Text, GetScriptLine(10001, 11));
    }
    for (int& p : system->pressed) p = 0;
    for (int f = 0; f < 500; ++f) ASSERT_EQ(test.Update(), 0);
}

}  // namespace

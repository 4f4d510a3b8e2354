// Floor 19's events 1900..1922: the arrival scene to its end, the three orb groups flipping their
// passages (two switch cells of one group share its flags), the white orb's reset and its
// notice, and decide at a sealed passage running the passage over its marker.
#include <cstring>
#include <vector>

#include "events/CEventManager.h"
#include "events/script/ScriptTexts.h"
#include "events/story/1900/Story1900.h"
#include "tests/events/story/StoryEventsFixture.h"

namespace {

using scripttest::StepResult;
using scripttest::ScriptDriver;

class Floor19Events : public storytest::StoryEventsOn<19> {
public:
    // The first-arrival state: every switch, passage and marker armed, so every passage sealed.
    void FirstArrival()
    {
        for (int n = 1910; n <= 1922; ++n) events->eventFlags[n] = 1;
    }
    std::vector<int> Flags(int first, int last)
    {
        std::vector<int> values;
        for (int n = first; n <= last; ++n) values.push_back(events->eventFlags[n]);
        return values;
    }
};

TEST_F(Floor19Events, EveryClassStartsWithItsConstantsAndRunsToItsEnd)
{
    struct Case {
        int number;
        int trigger, symbol, mark;
        int calls;  // decide held throughout
        int result;
    };
    const Case cases[] = {
        {1910, 3, 62, 1, 91, 1}, {1911, 3, 56, 1, 61, 1}, {1912, 3, 57, 0, 8, 1}, {1913, 3, 57, 0, 8, 1},
        {1914, 0, 58, 0, 1, 1}, {1915, 3, 53, 1, 61, 1}, {1916, 3, 54, 0, 8, 1}, {1917, 3, 54, 0, 8, 1},
        {1918, 0, 55, 0, 1, 1}, {1919, 3, 50, 1, 61, 1}, {1920, 3, 51, 0, 8, 1}, {1921, 3, 51, 0, 8, 1},
        {1922, 0, 52, 0, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        FirstArrival();
        ScriptDriver run = Start(c.number);
        EXPECT_EQ(Running().Trigger, c.trigger);
        EXPECT_EQ(Running().Symbol, c.symbol);
        EXPECT_EQ(Running().Mark, c.mark);
        run.Run(2000);
        EXPECT_EQ(run.last.result, c.result);
        EXPECT_EQ(run.Calls(), c.calls);
        EXPECT_EQ(run.Flag(c.number), 1);  // nothing of the floor's mechanism ever finishes
    }

    events->eventFlags[1900] = 1;
    ScriptDriver run = Start(1900);
    EXPECT_EQ(Running().Trigger, 1);
    EXPECT_EQ(Running().Symbol, 0);
    EXPECT_EQ(RunToEnd(run), 0);
    EXPECT_EQ(run.last.result, 1);
    EXPECT_EQ(run.last.phase, 210);
    EXPECT_EQ(run.Flag(1900), 2);
}

// The arrival's speakers in order and the first line's late start.
TEST_F(Floor19Events, TheArrivalShowsItsTwentyLinesWithTheirSpeakers)
{
    events->eventFlags[1900] = 1;
    ScriptDriver run = Start(1900);
    run.RunUntil(10);
    for (int f = 1; f <= 19; ++f) run.Step(true);
    EXPECT_EQ(Running().DialogueOn, 0);
    run.Step();
    EXPECT_EQ(Running().Speaker, 1);
    for (int f = 21; f <= 27; ++f) ASSERT_EQ(run.Step(true).phase, 10) << f;
    EXPECT_EQ(run.Step(true).phase, 20);
    const int speakers[] = {6, 4, 44, 6, 44, 42, 4, 44, 2, 44, 2, 44, 2, 42, 2, 44, 2, 1, 2};
    for (int s : speakers) {
        run.Step();
        EXPECT_EQ(Running().Speaker, s) << Running().Phase;
        run.RunUntil(Running().Phase + 10);
    }
    EXPECT_EQ(Running().Phase, 210);
    EXPECT_EQ(Running().Portraits[11].Current, 2);
    EXPECT_EQ(Running().Portraits[1].Current, 1);
    EXPECT_EQ(Running().Portraits[10].Current, 42);
}

// From the first arrival, the switch of group B at (27, 75) opens the first passage; the one at
// (78, 52), the same event, turns the group back. Each use ends on its 61st call, without input.
TEST_F(Floor19Events, BothSwitchCellsOfAGroupFlipTheSamePairOfFlags)
{
    FirstArrival();
    struct Use {
        int x, y;
        int first, second;
    };
    for (const Use& use : {Use{27, 75, 0, 1}, Use{78, 52, 1, 0}, Use{27, 75, 0, 1}}) {
        SCOPED_TRACE(use.x);
        system->sceneState = SCENE_EVENT;
        events->StartEvent(1915, use.x, use.y, 0);
        ScriptDriver run(system.get(), events->runningEvent);
        for (int call = 1; call <= 60; ++call) ASSERT_EQ(run.Step().result, 0) << call;
        EXPECT_EQ(run.Step().result, 1);
        EXPECT_EQ(run.Flag(1916), use.first);
        EXPECT_EQ(run.Flag(1917), use.second);
        EXPECT_EQ(Flags(1911, 1914), (std::vector<int>{1, 1, 1, 1}));  // other groups untouched
        EXPECT_EQ(Flags(1919, 1922), (std::vector<int>{1, 1, 1, 1}));
    }
}

TEST_F(Floor19Events, EachSwitchActsOnItsOwnGroupOnly)
{
    struct Case {
        int sw, first, second;
    };
    for (const Case& c : {Case{1911, 1912, 1913}, Case{1915, 1916, 1917}, Case{1919, 1920, 1921}}) {
        SCOPED_TRACE(c.sw);
        FirstArrival();
        ScriptDriver run = Start(c.sw);
        run.Run(100, ScriptDriver::Never);
        EXPECT_EQ(run.last.result, 1);
        for (int n = 1910; n <= 1922; ++n) {
            const int expected = n == c.first ? 0 : 1;
            EXPECT_EQ(run.Flag(n), expected) << n;
        }
    }
}

// The white orb: whatever the flags held, every group ends with its first passage open and its
// second sealed; the flash rises 3 a frame, the flags change on frame 40, the notice waits for
// decide from frame 10 and fades out over 20 frames.
TEST_F(Floor19Events, TheWhiteOrbResetsEveryGroupAndShowsItsNotice)
{
    const std::vector<int> reset = {1, 0, 1, 1, 1, 0, 1, 1, 1, 0, 1, 1};
    for (int state : {0, 1, 2}) {
        SCOPED_TRACE(state);
        for (int n = 1910; n <= 1922; ++n) events->eventFlags[n] = state == 0 ? 1 : (n + state) % 3;
        events->eventFlags[1910] = 1;
        ScriptDriver run = Start(1910);
        run.record = true;
        EXPECT_EQ(run.Step().phase, 10);
        const StepResult rising = run.Step();
        EXPECT_TRUE(storytest::Logged(rising.log, "SetDrawBlendMode(2, 3)"));
        run.record = false;
        for (int f = 2; f <= 39; ++f) run.Step();
        EXPECT_NE(Flags(1911, 1922), reset);
        EXPECT_EQ(run.Step().phase, 20);
        EXPECT_EQ(Flags(1911, 1922), reset);
        for (int f = 1; f <= 19; ++f) ASSERT_EQ(run.Step(true).phase, 20) << f;
        EXPECT_EQ(run.Step().phase, 30);
        // The notice: decide before frame 10 does nothing.
        run.record = true;
        const StepResult first = run.Step(true);
        EXPECT_EQ(storytest::NoticeRows(first.log), 1);
        run.record = false;
        for (int f = 2; f <= 9; ++f) ASSERT_EQ(run.Step(true).phase, 30) << f;
        EXPECT_EQ(run.Step(true).phase, 40);
        for (int f = 1; f <= 19; ++f) ASSERT_EQ(run.Step().result, 0) << f;
        EXPECT_EQ(run.Step().result, 1);
        EXPECT_EQ(run.Flag(1910), 1);
        memset(events->eventFlags, 0, sizeof events->eventFlags);
    }
    ASSERT_NE(GetScriptPage(1910, 30), nullptr);
}

using Floor19Walk = storytest::StoryWalk;

// Decide facing a sealed passage starts the marker and then the passage of that cell: the
// passage, placed second, runs. Open, the cell lets the party through.
TEST_F(Floor19Walk, DecideAtASealedPassageRunsThePassageOverItsMarker)
{
    OpenRow(46, 47, 53);
    lab->Floor = 19;
    Place(0, 1914, 47, 53, 1);
    Place(1, 1912, 47, 53, 1);
    lab->PosX = 46;
    lab->PosY = 53;
    lab->Facing = 2;
    lab->LabyrinthState = 1;
    sys->sceneState = SCENE_LABYRINTH;
    Frame();
    Frame(PAD_INPUT_1);
    EXPECT_EQ(sys->sceneState, SCENE_EVENT);
    ASSERT_NE(ev->runningEvent, nullptr);
    EXPECT_EQ(ev->runningEvent->Number, 1912);
    EXPECT_EQ(sys->triggerSlot, 1);
    EXPECT_EQ(ev->runningEvent->Update(), 0);
    EXPECT_EQ(ev->runningEvent->DialogueOn, 1);

    // Opened by its switch, the passage neither blocks nor starts.
    sys->sceneState = SCENE_LABYRINTH;
    ev->eventFlags[1912] = 0;
    Frame();
    Step(PAD_INPUT_RIGHT);
    EXPECT_EQ(lab->PosX, 47);
    EXPECT_EQ(sys->sceneState, SCENE_LABYRINTH);
}

}  // namespace

// Floor 47's small events: the vine that clears floor 48's third thicket, and the hole marker
// that only shows its symbol and, when an arrival starts it, ends on its first frame.
#include <cstring>
#include <string>
#include <vector>

#include "events/CEventManager.h"
#include "tests/events/story/StoryEventsFixture.h"

namespace {

using scripttest::Call;
using scripttest::ScriptDriver;

class Floor47Events : public storytest::StoryEventsOn<47> {};

// Every class of the floor runs to its end with decide held; the end writes the flags of its
// table and no others.
TEST_F(Floor47Events, EveryClassRunsToItsEnd)
{
    const EndCase cases[] = {
        {4714, 0, 1, 5, 0, 70, {{4714, 2}, {4824, 2}, {4822, 0}, {4823, 0}}},
    };
    for (const EndCase& c : cases) ExpectRunsToItsEnd(c);
}

// The vine's talk: the first line at frame 20 (bound 27), then phase 30 goes straight on to 50;
// the thicket's flag falls to 2 together with the vine's own, only when the closing phase ends.
TEST_F(Floor47Events, TheVineSkipsPhase40AndClearsTheThicketAtItsEnd)
{
    events->eventFlags[4714] = 1;
    events->eventFlags[4824] = 1;
    ScriptDriver run = Start(4714);
    std::vector<int> phases = {0};
    for (int i = 0; i < 2000 && run.last.result == 0; ++i) {
        run.last = run.Step(true);
        if (Running().Phase != phases.back()) phases.push_back(Running().Phase);
        if (Running().Phase == 10 && Running().Frame == 27) {
            EXPECT_EQ(Running().DialogueOn, 1);
        }
        if (Running().Phase == 70 && run.last.result == 0) {
            EXPECT_EQ(run.Flag(4824), 1);
            EXPECT_EQ(run.Flag(4714), 1);
        }
    }
    EXPECT_EQ(phases, (std::vector<int>{0, 10, 20, 30, 50, 60, 70}));
    EXPECT_EQ(run.last.frame, 20);
    EXPECT_EQ(run.Flag(4824), 2);
    EXPECT_EQ(run.Flag(4714), 2);
    EXPECT_EQ(Running().Portraits[9].Current, 0);
}

// The marker ends on its first call, loads nothing, draws the labyrinth and writes no flag; it
// shows the great hole's symbol and no step starts it.
TEST_F(Floor47Events, TheHoleMarkerEndsOnItsFirstFrame)
{
    const std::vector<int> values = {0, 1, 2};
    for (int flag : values) {
        SCOPED_TRACE(flag);
        events->eventFlags[4724] = flag;
        ScriptDriver run = Start(4724);
        EXPECT_EQ(Running().Trigger, 0);
        EXPECT_EQ(Running().Symbol, 25);
        run.record = true;
        const Call call = run.Step(true);
        EXPECT_EQ(call.result, 1);
        EXPECT_EQ(call.frame, 1);
        EXPECT_TRUE(scripttest::Only(call.log, "LoadGraph").empty());
        EXPECT_EQ(Running().BoxBase, 0);
        EXPECT_EQ(run.Flag(4724), flag);
    }
}

}  // namespace

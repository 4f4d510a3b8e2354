// Floor 47's events: the vine that clears floor 48's third thicket, and the hole marker that
// only shows its symbol and, when an arrival starts it, ends on its first frame.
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

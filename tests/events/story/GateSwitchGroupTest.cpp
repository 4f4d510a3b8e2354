// The gate switch groups of floors 3 and 4: the switch flips its flags by flag A alone over 61
// frames without input, a gate shows its line until decide from frame 8, a marker ends at once.
#include <cstring>

#include "events/script/ScriptTexts.h"
#include "events/story/0300/Story0300.h"
#include "events/story/0400/Story0400.h"
#include "tests/events/story/StoryEventsFixture.h"

namespace {

using scripttest::StepResult;
using scripttest::Only;
using scripttest::ScriptDriver;

// Runs the scripted events of floors 3 and 4 through the StoryEvents fixture, starting each by
// number with a ScriptDriver and stepping it one call at a time. The test writes flags into
// events->eventFlags before Start and reads them back afterwards to see what the script wrote.
// Switches 322 and 424 take 61 calls to flip their gate flags. Gates 323, 324, 425 and 426 show
// the shared gate line until decide. Markers 325 and 427 end on their first call.
class GateSwitchGroup : public storytest::StoryEvents {};

TEST_F(GateSwitchGroup, TheSwitchFlipsItsFlagsByFlagAAloneIn61Frames)
{
    struct Case {
        int number, flagA, flagB, symbol;
        int a, b;          // before
        int afterA, afterB;
    };
    // Flag B's starting value never changes the result. When a is 0, the result is A 1 and B 0,
    // even with b at 7. Any nonzero a, such as 1 or 3, gives A 0 and B 1.
    const Case cases[] = {
        {322, 323, 324, 50, 0, 1, 1, 0}, {322, 323, 324, 50, 1, 0, 0, 1}, {322, 323, 324, 50, 3, 3, 0, 1},
        {322, 323, 324, 50, 0, 7, 1, 0}, {424, 425, 426, 53, 0, 1, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.number) + ": " + std::to_string(c.a) + ", " + std::to_string(c.b));
        events->eventFlags[c.number] = 1;
        events->eventFlags[c.flagA] = c.a;
        events->eventFlags[c.flagB] = c.b;
        ScriptDriver run = Start(c.number);
        EXPECT_EQ(Running().Trigger, 3);
        EXPECT_EQ(Running().Symbol, c.symbol);
        EXPECT_EQ(Running().Mark, 1);
        // Decide is held on every call, yet none of the first 60 calls may end the script.
        for (int call = 1; call <= 60; ++call) {
            ASSERT_EQ(run.Step(true).result, 0) << call;
            // The gates change 40 frames into the white, on the 41st call.
            ASSERT_EQ(events->eventFlags[c.flagA], call <= 40 ? c.a : c.afterA) << call;
        }
        EXPECT_EQ(run.Step().result, 1);
        EXPECT_EQ(events->eventFlags[c.flagA], c.afterA);
        EXPECT_EQ(events->eventFlags[c.flagB], c.afterB);
        EXPECT_EQ(events->eventFlags[c.number], 1);  // the switch stays armed
    }
}

TEST_F(GateSwitchGroup, TwoUsesBringTheFlagsBackAndTheWhiteRisesThenFades)
{
    events->eventFlags[323] = 0;
    events->eventFlags[324] = 1;
    for (int use = 1; use <= 2; ++use) {
        ScriptDriver run = Start(322);
        run.record = true;
        StepResult first = run.Step();
        // Flag 323 is 1 after the first use, and the second use opens in phase 200 instead of 10.
        EXPECT_EQ(first.phase, use == 1 ? 10 : 200);
        StepResult rising = run.Step();
        EXPECT_TRUE(storytest::Logged(rising.log, "SetDrawBlendMode(2, 3)"));
        run.record = false;
        // Runs out the rest of each use, up to 100 calls, which must end with result 1.
        run.Run(100, ScriptDriver::Never);
        EXPECT_EQ(run.last.result, 1);
    }
    // After two uses both flags are back where they started.
    EXPECT_EQ(events->eventFlags[323], 0);
    EXPECT_EQ(events->eventFlags[324], 1);
}

TEST_F(GateSwitchGroup, AGateShowsItsLineUntilDecideFromFrame8AndWritesNothing)
{
    ASSERT_NE(GetScriptLine(kGateLineEvent, 0), nullptr);
    for (int number : {323, 324, 425, 426}) {
        SCOPED_TRACE(number);
        // Clearing every flag lets the sweep at the end show that the gate wrote nothing beyond
        // its own flag.
        memset(events->eventFlags, 0, sizeof events->eventFlags);
        events->eventFlags[number] = 1;
        ScriptDriver run = Start(number);
        EXPECT_EQ(Running().Trigger, 3);
        EXPECT_EQ(Running().Symbol, number < 400 ? 51 : 54);
        run.Step(true);
        EXPECT_EQ(Running().DialogueOn, 1);
        EXPECT_EQ(Running().Speaker, 0);
        EXPECT_STREQ(Running().Text, GetScriptLine(kGateLineEvent, 0));
        // Calls 2 to 7 hold decide and must not end the gate; call 8 is released, and the press on
        // call 9 ends it.
        for (int f = 2; f <= 7; ++f) ASSERT_EQ(run.Step(true).result, 0) << f;
        EXPECT_EQ(run.Step(false).result, 0);
        EXPECT_EQ(run.Step(true).result, 1);
        for (int n = 0; n < kEventFlags; ++n) ASSERT_EQ(events->eventFlags[n], n == number ? 1 : 0) << n;
    }
}

TEST_F(GateSwitchGroup, AMarkerEndsOnItsFirstCallAndLoadsNothing)
{
    for (int number : {325, 427}) {
        SCOPED_TRACE(number);
        ScriptDriver run = Start(number);
        EXPECT_EQ(Running().Trigger, 0);
        EXPECT_EQ(Running().Symbol, number == 325 ? 52 : 55);
        run.record = true;
        StepResult call = run.Step();
        EXPECT_EQ(call.result, 1);
        // Only keeps the recorded LoadGraph calls, and there must be none.
        EXPECT_TRUE(Only(call.log, "LoadGraph").empty());
        EXPECT_EQ(Running().BoxBase, 0);
    }
}

}  // namespace

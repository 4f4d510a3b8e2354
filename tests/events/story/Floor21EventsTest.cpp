// Floor 21's light pillars 2110..2113: the scene by the number already done, the closing phases
// and the own flag alone, the 600 frames of phase 210 and its light, and the late bounds of the
// lines that come with a light.
#include <cstring>
#include <vector>

#include "events/CEventManager.h"
#include "events/story/2100/Story2100.h"
#include "tests/events/story/StoryEventsFixture.h"

namespace {

using scripttest::StepResult;
using scripttest::ScriptDriver;

class Floor21Events : public storytest::StoryEventsOn<21> {
public:
    void Pillars(const std::vector<int>& values)
    {
        for (int i = 0; i < 4; ++i) events->eventFlags[2110 + i] = values[i];
    }
    // The strength of the one additive white box of a call, -1 for none.
    static int Light(const std::vector<std::string>& log)
    {
        const std::string white = "DrawBox(0, 0, 800, 600, " + std::to_string(GetColor(255, 255, 255)) + ", 1)";
        for (size_t i = 1; i < log.size(); ++i) {
            if (log[i] != white) continue;
            size_t j = i - 1;
            while (j > 0 && log[j].rfind("GetColor(", 0) == 0) --j;
            int value = 0;
            if (sscanf(log[j].c_str(), "SetDrawBlendMode(2, %d)", &value) == 1) return value;
        }
        return -1;
    }
};

// Which scene plays follows only from the count of pillars done; each ends in its own closing
// phase with its own flag 2 and nothing else written.
TEST_F(Floor21Events, TheSceneFollowsTheCountOfPillarsDone)
{
    struct Case {
        int number;
        std::vector<int> flags;
        int branch;
        int endPhase;
        int lines;
    };
    const Case cases[] = {
        {2112, {1, 1, 1, 1}, 10, 350, 34},   {2110, {1, 2, 1, 1}, 500, 540, 4},
        {2113, {2, 1, 3, 1}, 500, 540, 4},   {2111, {2, 1, 2, 2}, 1000, 1240, 24},
        {2110, {0, 0, 0, 0}, 10, 350, 34},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        memset(events->eventFlags, 0, sizeof events->eventFlags);
        Pillars(c.flags);
        events->eventFlags[c.number] = 1;
        std::vector<int> before(events->eventFlags, events->eventFlags + kEventFlags);
        ScriptDriver run = Start(c.number);
        EXPECT_EQ(Running().Trigger, 1);
        EXPECT_EQ(Running().Symbol, 5);
        run.skip = true;
        int lines = 0;
        int phase = -1;
        std::vector<int> phases;
        for (int i = 0; i < 20000 && run.last.result == 0; ++i) {
            run.SkipToNextCue();
            run.last = run.Step(true);
            if (Running().Phase != phase) phases.push_back(phase = Running().Phase);
            if (run.last.result != 0) break;
        }
        for (int p : phases) {
            if (p > 0 && p != c.endPhase) ++lines;
        }
        ASSERT_GE(phases.size(), 2u);
        EXPECT_EQ(phases[1], c.branch);
        EXPECT_EQ(run.last.result, 1);
        EXPECT_EQ(run.last.phase, c.endPhase);
        EXPECT_EQ(run.last.frame, 20);
        EXPECT_EQ(lines, c.lines);
        before[c.number] = 2;
        EXPECT_EQ(std::vector<int>(events->eventFlags, events->eventFlags + kEventFlags), before);
    }
}

// Phase 210 lasts 600 frames whatever is pressed; its light is full (clamped) from frame 165 to
// 285 and gone from frame 540.
TEST_F(Floor21Events, ThePillarVanishesOver600FramesWhateverIsPressed)
{
    Pillars({1, 1, 1, 1});
    ScriptDriver run = Start(2110);
    run.skip = true;
    run.RunUntil(210);
    ASSERT_EQ(Running().Phase, 210);
    run.skip = false;
    run.record = true;
    for (int f = 1; f <= 599; ++f) {
        const StepResult call = run.Step(true);
        ASSERT_EQ(call.phase, 210) << f;
        const int light = Light(call.log);
        ASSERT_EQ(light, f < 180 ? f + 90 : 540 - f) << f;
        if (f == 164) {
            EXPECT_LT(light, 255);
        }
        if (f == 165 || f == 285) {
            EXPECT_GE(light, 255) << f;
        }
        if (f == 286) {
            EXPECT_LT(light, 255);
        }
        if (f == 540) {
            EXPECT_LE(light, 0);
        }
    }
    EXPECT_EQ(run.Step(false).phase, 220);
}

// The lines that come with a light wait for their own bounds; the first pillar's touch rises by
// one and a half a frame.
TEST_F(Floor21Events, TheLinesWithALightWaitForTheirBounds)
{
    struct Case {
        std::vector<int> flags;
        int phase;
        int lineFrame;
        int bound;
    };
    const Case cases[] = {
        {{1, 1, 1, 1}, 170, 70, 77},
        {{2, 1, 1, 1}, 520, 300, 367},
        {{2, 2, 2, 1}, 1020, 300, 367},
        {{2, 2, 2, 1}, 1090, 120, 127},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.phase);
        memset(events->eventFlags, 0, sizeof events->eventFlags);
        Pillars(c.flags);
        ScriptDriver run = Start(2113);
        run.skip = true;
        run.RunUntil(c.phase);
        ASSERT_EQ(Running().Phase, c.phase);
        run.skip = false;
        run.record = true;
        for (int f = 1; f <= c.bound; ++f) {
            const StepResult call = run.Step(true);
            ASSERT_EQ(call.phase, c.phase) << f;
            // A line set this frame has revealed nothing yet.
            if (f == c.lineFrame - 1) {
                EXPECT_NE(Running().Reveal, 0);
            }
            if (f == c.lineFrame) {
                EXPECT_EQ(Running().Reveal, 0);
            }
            if (c.phase == 170 && f < 60) {
                ASSERT_EQ(Light(call.log), f + f / 2) << f;
            }
            if (c.phase == 170 && f >= 60) {
                ASSERT_EQ(Light(call.log), 90) << f;
            }
            if (c.phase == 520 && f == 149) {
                EXPECT_EQ(Light(call.log), 298);
            }
            if (c.phase == 520 && f == 150) {
                EXPECT_EQ(Light(call.log), 300);
            }
            if (c.phase == 1090 && f == 29) {
                EXPECT_EQ(Light(call.log), 87);
            }
            if (c.phase == 1090 && f == 30) {
                EXPECT_EQ(Light(call.log), 300);
            }
        }
        EXPECT_EQ(run.Step(true).phase, c.phase + 10);
    }
}

}  // namespace

// The post-game scenes of the changed floor 21: every class run to its end, the wind orb's light
// and notice (2115), the finds of items 908 and 909 (2116, 2123) with 2123's 44 lines, the late
// lines, and the last scene (2124), whose picture waits for decide or cancel and whose white-out
// hands the game to the title's menu without ever ending.
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "core/CTitleScene.h"
#include "events/CEventManager.h"
#include "events/script/ScriptTexts.h"
#include "events/story/2100/Story2100.h"
#include "tables/CItemDatabase.h"
#include "tests/events/story/LateFloorsSupport.h"
#include "tests/events/story/StoryEventsFixture.h"

namespace {

using scripttest::StepResult;
using scripttest::ScriptDriver;

class Floor21PostGame : public storytest::StoryEventsOn<21> {
public:
    void SetUp() override
    {
        StoryEventsOn<21>::SetUp();
        title = std::make_unique<CTitleScene>();
        title->system = system.get();
        title->titleState = 7;
        title->menuTimer = 33;
        system->title = title.get();
    }
    void TearDown() override
    {
        system->title = nullptr;
        title.reset();
        StoryEventsOn<21>::TearDown();
    }
    // Whether the running event's box holds this line (the buffer has no terminator before its
    // first line).
    bool Shows(const char* line) { return strncmp(Running().Text, line, strlen(line) + 1) == 0; }
    // Decide held until the event stands at the start of the phase.
    void ReachPhase(ScriptDriver& run, int phase)
    {
        run.skip = true;
        run.RunUntil(phase);
        run.skip = false;
        ASSERT_EQ(Running().Phase, phase);
        ASSERT_EQ(Running().Frame, 0);
    }
    // One call with only cancel pressed.
    StepResult Cancel()
    {
        for (int& p : system->pressed) p = 0;
        system->pressed[1] = 1;  // button 2, cancel
        StepResult call;
        call.result = Running().Update();
        system->pressed[1] = 0;
        call.phase = Running().Phase;
        call.frame = Running().Frame;
        return call;
    }
    std::unique_ptr<CTitleScene> title;
};

TEST_F(Floor21PostGame, EveryClassRunsToItsEnd)
{
    const EndCase cases[] = {
        {.number = 2115, .trigger = 1, .symbol = 53, .endPhase = 100, .flags = {{2115, 2}}},
        {.number = 2117, .trigger = 1, .symbol = 5, .endPhase = 190, .flags = {{2117, 2}, {2411, 1}}},
        {.number = 2116, .trigger = 1, .symbol = 5, .endPhase = 180, .flags = {{2116, 2}, {2212, 1}}},
        {.number = 2123, .trigger = 1, .symbol = 0, .endPhase = 450, .flags = {{2123, 2}, {64, 1}}},
    };
    for (const EndCase& c : cases) ExpectRunsToItsEnd(c);
}

// The orb's light is added at 5 x frame to frame 59 and at 550 - 5 x frame after, for 120 frames
// with no key; the wind notice then fades at 40 a frame and is gone after 10 frames.
TEST_F(Floor21PostGame, TheWindOrbFlashesThenAnnouncesTheStrongerWind)
{
    events->eventFlags[2115] = 1;
    ScriptDriver run = Start(2115);
    ReachPhase(run, 70);
    run.record = true;
    for (int f = 1; f <= 119; ++f) {
        const StepResult call = run.Step(false);
        ASSERT_EQ(call.phase, 70) << f;
        EXPECT_EQ(latefloors::Strengths(latefloors::Boxes(call.log, 2)),
                  (std::vector<int>{f < 60 ? 5 * f : 550 - 5 * f}))
            << f;
    }
    EXPECT_EQ(run.Step(false).phase, 80);
    // Decide is read from frame 10 of the notice.
    for (int f = 1; f <= 9; ++f) ASSERT_EQ(run.Step(true).phase, 80) << f;
    const StepResult shown = run.Step(true);
    EXPECT_EQ(shown.phase, 90);
    EXPECT_EQ(latefloors::NoticeTexts(shown.log), (std::vector<std::string>{"フロアに吹く風が強くなった。"}));
    for (int f = 1; f <= 9; ++f) {
        const StepResult call = run.Step(false);
        ASSERT_EQ(call.phase, 90) << f;
        // The panel's text fades at 40 a frame.
        EXPECT_TRUE(storytest::Logged(call.log, "SetDrawBlendMode(1, " + std::to_string(255 - 40 * f) + ")")) << f;
    }
    EXPECT_EQ(run.Step(false).phase, 100);
    EXPECT_EQ(run.Flag(2115), 1);
    run.skip = true;
    run.Run(100);
    EXPECT_EQ(run.last.result, 1);
    EXPECT_EQ(run.Flag(2115), 2);
}

// The finds set their item's count to 1 over whatever was held; their notices fade at 40 (2116)
// and 50 (2123) a frame and write the item on the tenth frame of the fading, not before.
TEST_F(Floor21PostGame, TheFindsSetTheirItemToOneAsTheirNoticeFades)
{
    struct Case {
        int number;
        int phase;
        int item;
        int outRate;
        int held;
    };
    const Case cases[] = {{2116, 30, 908, 40, 3}, {2123, 290, 909, 50, 3}, {2116, 30, 908, 40, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.number) + " holding " + std::to_string(c.held));
        events->eventFlags[c.number] = 1;
        ItemStock::count[c.item] = c.held;
        ItemStock::obtained[c.item] = 0;
        ScriptDriver run = Start(c.number);
        ReachPhase(run, c.phase);
        const char* name = system->items->GetName(c.item);
        const std::string text = std::string("特殊アイテム「") + (name != nullptr ? name : "") + "」を手に入れた！";
        run.record = true;
        for (int f = 1; f <= 9; ++f) ASSERT_EQ(run.Step(true).phase, c.phase) << f;
        const StepResult last = run.Step(true);
        EXPECT_EQ(last.phase, c.phase + 10);
        EXPECT_EQ(latefloors::NoticeTexts(last.log), std::vector<std::string>{text});
        for (int f = 1; f <= 9; ++f) {
            const StepResult call = run.Step(false);
            ASSERT_EQ(call.phase, c.phase + 10) << f;
            const std::string fade = "SetDrawBlendMode(1, " + std::to_string(255 - c.outRate * f) + ")";
            EXPECT_TRUE(storytest::Logged(call.log, fade)) << f;
            ASSERT_EQ(ItemStock::count[c.item], c.held) << f;
        }
        EXPECT_EQ(run.Step(false).phase, c.phase + 20);
        EXPECT_EQ(ItemStock::count[c.item], 1);
        EXPECT_EQ(ItemStock::obtained[c.item], 1);
    }
}

// 2123 shows 44 lines: its phases 91 and 221 slip one line each between their neighbours.
TEST_F(Floor21PostGame, Event2123ShowsFortyFourLines)
{
    events->eventFlags[2123] = 1;
    ScriptDriver run = Start(2123);
    run.skip = true;
    const std::vector<int> phases = run.Run(5000);
    ASSERT_EQ(run.last.result, 1);
    std::vector<int> lines;
    for (int p : phases) {
        if (p != 0 && p != 290 && p != 300 && p != 450) lines.push_back(p);
    }
    EXPECT_EQ(lines.size(), 44u);
    // The three phases from p on.
    const auto from = [&](int p) {
        const auto at = std::find(phases.begin(), phases.end(), p);
        return std::vector<int>(at, at + std::min<std::ptrdiff_t>(3, phases.end() - at));
    };
    EXPECT_EQ(from(90), (std::vector<int>{90, 91, 100}));
    EXPECT_EQ(from(220), (std::vector<int>{220, 221, 230}));
}

// The late lines: set on their frame, and decide does nothing until the frame after the bound.
TEST_F(Floor21PostGame, TheLateLinesWaitForTheirBounds)
{
    struct Case {
        int number;
        int phase;
        int lineFrame;
        int bound;
    };
    const Case cases[] = {
        {2115, 10, 20, 27}, {2117, 10, 31, 37}, {2117, 40, 61, 67}, {2124, 10, 41, 47},
        {2116, 10, 21, 27}, {2123, 10, 20, 27},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.number) + "/" + std::to_string(c.phase));
        events->eventFlags[c.number] = 1;
        ScriptDriver run = Start(c.number);
        ReachPhase(run, c.phase);
        const char* line = GetScriptLine(ScriptTextNumber(*FindEventScript(c.number), c.number), c.phase);
        ASSERT_NE(line, nullptr);
        for (int f = 1; f <= c.bound; ++f) {
            ASSERT_EQ(run.Step(true).phase, c.phase) << f;
            if (f == c.lineFrame - 1) {
                EXPECT_FALSE(Shows(line)) << f;
            }
            if (f == c.lineFrame) {
                EXPECT_TRUE(Shows(line)) << f;
            }
        }
        EXPECT_EQ(run.Step(true).phase, c.phase + 10);
    }
}

// The last scene: 30 lines, 20 frames of closing without a flag, then the picture out of black
// (300 - 3 x frame) that cancel leaves from frame 120 as decide does, then 150 frames of white
// and the title's menu with its music; every call returns 0 and the flag stays 1.
TEST_F(Floor21PostGame, TheLastSceneHandsTheGameToTheTitleAndNeverEnds)
{
    events->eventFlags[2124] = 1;
    system->sceneTimer = 500;
    ScriptDriver run = Start(2124);
    std::vector<int> phases{0};
    for (int i = 0; i < 5000 && Running().Phase != 5000; ++i) {
        run.SkipToNextCue();
        const StepResult call = run.Step(true);
        ASSERT_EQ(call.result, 0);
        if (call.phase != phases.back()) phases.push_back(call.phase);
    }
    ASSERT_EQ(Running().Phase, 5000);
    EXPECT_EQ(phases.size(), 33u);  // 0, 10..300, 310, 5000
    EXPECT_EQ(phases[phases.size() - 2], 310);
    EXPECT_EQ(run.Flag(2124), 1);
    ASSERT_EQ(Running().Frame, 0);

    const std::string picture = "DrawGraph(0, 0, " + std::to_string(Running().Images[1]) + ", 1)";
    run.record = true;
    for (int f = 1; f <= 118; ++f) {
        const StepResult call = run.Step(f % 2 == 0);
        ASSERT_EQ(call.phase, 5000) << f;
        ASSERT_EQ(call.result, 0);
        if (f == 1 || f == 100) {
            ASSERT_TRUE(storytest::Logged(call.log, picture)) << f;
            const std::vector<latefloors::Box> boxes = latefloors::Boxes(call.log, 1);
            ASSERT_FALSE(boxes.empty()) << f;
            EXPECT_EQ(boxes.back().strength, 300 - 3 * f) << f;
        }
    }
    run.record = false;
    EXPECT_EQ(Cancel().phase, 5000);  // frame 119
    EXPECT_EQ(Cancel().phase, 5010);  // frame 120

    run.record = true;
    for (int f = 1; f <= 149; ++f) {
        const StepResult call = run.Step(true);
        ASSERT_EQ(call.phase, 5010) << f;
        ASSERT_EQ(call.result, 0);
        if (f == 1 || f == 149) {
            ASSERT_TRUE(storytest::Logged(call.log, picture)) << f;
            EXPECT_EQ(latefloors::Strengths(latefloors::Boxes(call.log, 2)), (std::vector<int>{2 * f})) << f;
        }
    }
    run.record = false;
    EXPECT_EQ(system->sceneState, SCENE_EVENT);
    EXPECT_EQ(title->titleState, 7);
    EXPECT_EQ(run.Step(false).result, 0);  // frame 150
    EXPECT_EQ(system->sceneState, SCENE_TITLE);
    EXPECT_EQ(system->sceneTimer, 0);
    EXPECT_EQ(title->titleState, 1);
    EXPECT_EQ(title->menuTimer, 0);
    EXPECT_EQ(system->currentBgm, 1);

    system->sceneTimer = 9;
    for (int i = 0; i < 30; ++i) ASSERT_EQ(run.Step(i % 2 == 0).result, 0) << i;
    EXPECT_EQ(system->sceneTimer, 9);  // handed over once
    EXPECT_EQ(run.Flag(2124), 1);
}

// Decide alone also leaves the picture from frame 120, and not before.
TEST_F(Floor21PostGame, DecideLeavesTheLastPictureFromFrame120)
{
    events->eventFlags[2124] = 1;
    ScriptDriver run = Start(2124);
    ReachPhase(run, 5000);
    for (int f = 1; f <= 119; ++f) ASSERT_EQ(run.Step(true).phase, 5000) << f;
    EXPECT_EQ(run.Step(true).phase, 5010);
}

}  // namespace

// Floor 50, the first deep floor under the hole: the arrival (5000), the shadow battles (5010,
// 5011) and the guardian (5017) with their records and rewards, the finds (5021..5023) and what
// they arm, the deep floors' item notice, and the two gates on column 51 with their switches.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "battle/CBattleManager.h"
#include "events/CEventManager.h"
#include "events/story/5000/Story5000.h"
#include "labyrinth/CLabyrinth.h"
#include "tables/CItemDatabase.h"
#include "tests/events/story/LateFloorsSupport.h"
#include "tests/events/story/StoryEventsFixture.h"

namespace {

using scripttest::StepResult;
using scripttest::ScriptDriver;

using Floor50Events = storytest::StoryEventsOn<50>;

TEST_F(Floor50Events, EveryClassRunsToItsEnd)
{
    const EndCase cases[] = {
        {.number = 5000, .trigger = 1, .symbol = 0, .endPhase = 150, .flags = {{5000, 2}}},
        {.number = 5010, .param = 140, .trigger = 1, .symbol = 7, .battles = 1, .endPhase = 660, .flags = {{5010, 2}}},
        {.number = 5011, .param = 160, .trigger = 1, .symbol = 7, .battles = 1, .endPhase = 640, .flags = {{5011, 2}}},
        {.number = 5017, .param = 214, .trigger = 1, .symbol = 7, .battles = 1, .endPhase = 200, .flags = {{5017, 2}}},
        {.number = 5021, .trigger = 1, .symbol = 5, .endPhase = 160, .flags = {{5021, 2}, {4914, 1}}},
        {.number = 5022, .trigger = 1, .symbol = 5, .endPhase = 130, .flags = {{5022, 2}, {4813, 1}}},
        {.number = 5023, .trigger = 1, .symbol = 5, .endPhase = 120, .flags = {{5023, 2}, {4717, 1}}},
    };
    for (const EndCase& c : cases) ExpectRunsToItsEnd(c);
}

// Each battle: its music, enemies by slot and kind; after the victory its records (the shadow
// of 20 met once is 1, the others 100, the shadow of 20 fought with the others keeps the
// battle's count) and the reward.
TEST_F(Floor50Events, TheBattlesWriteTheirRecordsAndRewards)
{
    const BattleCase cases[] = {
        {.number = 5010, .param = 140, .music = 220, .lineUp = {0, 2020, 0, 0, 0}, .item = 861, .held = 5, .after = 5,
         .obtained = 0, .records = {{2020, 1}}},
        {.number = 5011, .param = 160, .music = 250, .lineUp = {2034, 2020, 2026, 0, 0}, .item = 861, .held = 5, .after = 8,
         .records = {{2026, 100}, {2034, 100}, {2020, 7}}},
        {.number = 5017, .param = 214, .music = 251, .lineUp = {0, 9400, 0, 0, 0}, .item = 895, .held = 0, .after = 1,
         .records = {{9400, 100}}},
        {.number = 5017, .param = 214, .music = 251, .lineUp = {0, 9400, 0, 0, 0}, .item = 895, .held = 2, .after = 2,
         .obtained = 0, .records = {{9400, 100}}},
    };
    for (const BattleCase& c : cases) ExpectBattleRecordsAndReward(c, 7);
}

// The deep floors' notice: in at 50 x frame and left by decide from frame 10; out at
// 255 - 40 x frame with nothing pressed, the item written on its tenth frame and not before.
TEST_F(Floor50Events, TheNoticeWritesTheFragmentsOnTheTenthFrameOfItsFading)
{
    events->eventFlags[5011] = 1;
    ItemStock::count[861] = 13;
    ScriptDriver run = Start(5011, 160);
    FightAndWin(run, {2020, 2026, 2034}, 1);
    run.RunUntil(490);
    ASSERT_EQ(Running().Phase, 490);
    run.skip = false;
    run.record = true;
    const std::string text = "特殊アイテム「" + ItemName(861) + "」を３個手に入れた！";
    for (int f = 1; f <= 9; ++f) {
        const StepResult call = run.Step(true);
        ASSERT_EQ(call.phase, 490) << f;
        EXPECT_TRUE(storytest::Logged(call.log, "SetDrawBlendMode(1, " + std::to_string(50 * f) + ")")) << f;
        EXPECT_EQ(latefloors::NoticeTexts(call.log), std::vector<std::string>{text}) << f;
    }
    EXPECT_EQ(run.Step(true).phase, 500);
    for (int f = 1; f <= 9; ++f) {
        const StepResult call = run.Step(false);
        ASSERT_EQ(call.phase, 500) << f;
        EXPECT_TRUE(storytest::Logged(call.log, "SetDrawBlendMode(1, " + std::to_string(255 - 40 * f) + ")")) << f;
        ASSERT_EQ(ItemStock::count[861], 13) << f;
        EXPECT_EQ(ItemStock::obtained[861], 0);
    }
    EXPECT_EQ(run.Step(false).phase, 510);
    EXPECT_EQ(ItemStock::count[861], 16);
    EXPECT_EQ(ItemStock::obtained[861], 1);
}

// Phase 310 of 5010: 240 frames of darkness whatever is pressed, black over the portraits and
// the box at 3 x frame and from frame 120 at 720 - 3 x frame, the shadow's portrait gone at 120.
TEST_F(Floor50Events, TheFirstShadowDissolvesIn240FramesOfDarkness)
{
    events->eventFlags[5010] = 1;
    ScriptDriver run = Start(5010, 140);
    FightAndWin(run, {2020}, 1);
    run.RunUntil(310);
    ASSERT_EQ(Running().Phase, 310);
    ASSERT_EQ(Running().Portraits[0].Current, 1020);
    run.skip = false;
    run.record = true;
    for (int f = 1; f <= 239; ++f) {
        const StepResult call = run.Step(true);
        ASSERT_EQ(call.phase, 310) << f;
        ASSERT_EQ(storytest::DimAlpha(call.log), f < 120 ? 3 * f : 720 - 3 * f) << f;
        ASSERT_EQ(Running().Portraits[0].Current, f < 120 ? 1020 : 0) << f;
    }
    EXPECT_EQ(run.Step(true).phase, 320);
}

// 5011's scene after the battle: the darkening layer under the portraits (3 x frame in 290,
// 180 from 300 to 320), the white flash that rises over 60 frames and fades over 60, and the
// short flash of 450; none of them waits for a key.
TEST_F(Floor50Events, TheThreeShadowsSceneDarkensAndFlashesOnItsOwn)
{
    struct Case {
        int phase;
        int frames;
        int layerA, layerB;  // the layer's alpha a + b x frame; -1 for none
        int flashA, flashB;  // the additive white box's strength; flashA -1 for none
        int flashLast;       // its last frame
    };
    const Case cases[] = {
        {290, 60, 0, 3, -1, 0, 0},      {320, 60, 180, 0, 0, 12, 60},
        {330, 60, -1, 0, 300, -5, 60},  {450, 40, -1, 0, 0, 10, 19},
    };
    events->eventFlags[5011] = 1;
    ScriptDriver run = Start(5011, 160);
    FightAndWin(run, {2020, 2026, 2034}, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.phase);
        run.skip = true;
        run.record = false;
        run.RunUntil(c.phase);
        ASSERT_EQ(Running().Phase, c.phase);
        run.skip = false;
        run.record = true;
        for (int f = 1; f < c.frames; ++f) {
            const StepResult call = run.Step(true);
            ASSERT_EQ(call.phase, c.phase) << f;
            std::vector<int> dims = {200};
            if (c.layerA >= 0) dims.push_back(c.layerA + c.layerB * f);
            std::vector<int> flashes;
            if (c.flashA >= 0 && f <= c.flashLast) flashes.push_back(c.flashA + c.flashB * f);
            const std::vector<int> black = latefloors::Strengths(latefloors::Boxes(call.log, 1));
            ASSERT_EQ(std::vector<int>(black.end() - std::min(black.size(), dims.size()), black.end()), dims) << f;
            ASSERT_EQ(latefloors::Strengths(latefloors::Boxes(call.log, 2)), flashes) << f;
        }
        EXPECT_EQ(run.Step(false).phase, c.phase + 10);
    }
}

// The finds set their item to 1 whatever was held and arm an event of a deeper floor; the
// glimpse gives nothing and its two 90-frame waits cannot be cut short.
TEST_F(Floor50Events, TheFindsSetTheirItemToOne)
{
    struct Case {
        int number;
        int item;
        int held;
    };
    for (const Case& c : {Case{5021, 905, 0}, Case{5021, 905, 4}, Case{5023, 903, 0}, Case{5023, 903, 2}}) {
        SCOPED_TRACE(std::to_string(c.number) + " holding " + std::to_string(c.held));
        memset(events->eventFlags, 0, sizeof events->eventFlags);
        events->eventFlags[c.number] = 1;
        ItemStock::count[c.item] = c.held;
        ItemStock::obtained[c.item] = 0;
        ScriptDriver run = Start(c.number);
        RunToEnd(run);
        EXPECT_EQ(run.last.result, 1);
        EXPECT_EQ(ItemStock::count[c.item], 1);
        EXPECT_EQ(ItemStock::obtained[c.item], 1);
    }

    events->eventFlags[5022] = 1;
    ScriptDriver glimpse = Start(5022);
    for (int phase : {20, 70}) {
        glimpse.skip = true;
        glimpse.RunUntil(phase);
        glimpse.skip = false;
        for (int f = 1; f <= 89; ++f) ASSERT_EQ(glimpse.Step(true).phase, phase) << f;
        EXPECT_EQ(glimpse.Step(false).phase, phase + 10);
    }
    EXPECT_EQ(Running().Portraits[0].Current, 0);
}

// The first lines wait for their bounds: 5000's from frame 8, the finds' (set on frame 21) from
// frame 28, the guardian's (frame 20) from 28, 5011's late lines of 31 and 340 from 28 and 38.
TEST_F(Floor50Events, EachLineWaitsForItsBound)
{
    struct Case {
        int number;
        int param;
        int phase;
        int lineFrame;
        int firstAdvance;
        int speaker;
    };
    const Case cases[] = {
        {5000, 0, 10, 1, 8, 1},       {5021, 0, 10, 21, 28, 2},     {5023, 0, 10, 21, 28, 28},
        {5017, 214, 10, 20, 28, 2},   {5011, 160, 31, 21, 28, 1020}, {5011, 160, 80, 21, 28, 1034},
        {5010, 140, 10, 20, 28, 1020}, {5022, 0, 10, 21, 28, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.number) + "/" + std::to_string(c.phase));
        memset(events->eventFlags, 0, sizeof events->eventFlags);
        events->eventFlags[c.number] = 1;
        ScriptDriver run = Start(c.number, c.param);
        run.skip = true;
        run.RunUntil(c.phase);
        ASSERT_EQ(Running().Phase, c.phase);
        run.skip = false;
        for (int f = 1; f < c.firstAdvance; ++f) {
            ASSERT_EQ(run.Step(true).phase, c.phase) << f;
            ASSERT_EQ(Running().DialogueOn == 1 && Running().Speaker == c.speaker, f >= c.lineFrame) << f;
        }
        EXPECT_NE(run.Step(true).phase, c.phase);
        EndRunning();
    }
}

// A switch flips its own gate only: closed to open and back, each use ending on its 61st call,
// with no veil over the labyrinth. A gate speaks and never changes its flag.
TEST_F(Floor50Events, EachSwitchFlipsItsOwnGate)
{
    struct Case {
        int number;
        int gate;
        int other;
    };
    // The labyrinth's own dark boxes are all a switch draws under blend 1: no veil of its own.
    KitTest_SetRecording(true);
    labyrinth->Draw();
    const std::vector<latefloors::Box> view = latefloors::Boxes(KitTest_TakeLog(), 1);
    KitTest_SetRecording(false);
    for (const Case& c : {Case{5013, 5019, 5020}, Case{5014, 5020, 5019}}) {
        SCOPED_TRACE(c.number);
        events->eventFlags[c.number] = 1;
        events->eventFlags[c.gate] = 1;
        events->eventFlags[c.other] = 1;
        for (int expected : {0, 1, 0}) {
            ScriptDriver run = Start(c.number);
            run.record = true;
            int calls = 0;
            StepResult call;
            do {
                call = run.Step(false);
                ++calls;
                ASSERT_EQ(latefloors::Boxes(call.log, 1), view) << calls;
                ASSERT_EQ(latefloors::Boxes(call.log, 2).size(), calls == 1 ? 0u : 1u) << calls;
                ASSERT_EQ(Running().DialogueOn, 0);
            } while (call.result == 0 && calls < 200);
            EXPECT_EQ(calls, 61);
            EXPECT_EQ(call.result, 1);
            EXPECT_EQ(run.Flag(c.gate), expected);
            EXPECT_EQ(run.Flag(c.other), 1);
            EXPECT_EQ(run.Flag(c.number), 1);
            EndRunning();
        }
    }

    events->eventFlags[5020] = 1;
    ScriptDriver gate = Start(5020);
    for (int f = 1; f <= 7; ++f) ASSERT_EQ(gate.Step(true).result, 0) << f;
    EXPECT_EQ(Running().DialogueOn, 1);
    EXPECT_EQ(Running().Speaker, 0);
    EXPECT_EQ(gate.Step(true).result, 1);
    EXPECT_EQ(gate.Flag(5020), 1);
}

using Floor50Walk = storytest::StoryWalk;

// The gates stand on (51, 60) and (51, 61) over the marker: a closed gate blocks its cell, an
// open one lets the party through; the column is passable only with both open.
TEST_F(Floor50Walk, OnlyAClosedGateBlocksItsCell)
{
    Open(51, 59);
    Open(51, 60);
    Open(51, 61);
    Open(51, 62);
    lab->Floor = 50;
    Place(0, 5012, 51, 61, 1);
    Place(1, 5019, 51, 61, 0);
    Place(2, 5012, 51, 60, 1);
    Place(3, 5020, 51, 60, 1);
    // Walking south from (51, 59): blocked at once by the closed gate of (51, 60).
    lab->PosX = 51;
    lab->PosY = 59;
    lab->Facing = 4;
    lab->LabyrinthState = 1;
    sys->sceneState = SCENE_LABYRINTH;
    Frame();
    Frame(PAD_INPUT_DOWN);
    Frames(18);
    EXPECT_EQ(lab->PosY, 59);
    // Walking north from (51, 62): the open gate of (51, 61) lets the party in, the closed one
    // of (51, 60) stops it there.
    lab->PosY = 62;
    lab->Facing = 1;
    lab->LabyrinthState = 1;
    Frame();
    Step(PAD_INPUT_UP);
    EXPECT_EQ(lab->PosY, 61);
    EXPECT_EQ(sys->sceneState, SCENE_LABYRINTH);
    Frame(PAD_INPUT_UP);
    Frames(18);
    EXPECT_EQ(lab->PosY, 61);
    // Both open: through.
    ev->eventFlags[5020] = 0;
    Step(PAD_INPUT_UP);
    EXPECT_EQ(lab->PosY, 60);
    Step(PAD_INPUT_UP);
    EXPECT_EQ(lab->PosY, 59);
}

// In hard mode the battles refuse a formation above their recommended level and start at it.
TEST_F(Floor50Walk, InHardModeEachBattleRefusesAPartyAboveItsLevel)
{
    const std::vector<LevelCase> cases = {
        {5010, 140, 141, false}, {5010, 140, 140, true}, {5011, 160, 161, false},
        {5011, 160, 160, true},  {5017, 214, 215, false}, {5017, 214, 214, true},
    };
    lab->Floor = 50;
    ExpectHardModeLevelGate(cases, 50, 49);
}

}  // namespace

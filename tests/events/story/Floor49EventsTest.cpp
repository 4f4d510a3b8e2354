// Floor 49, the second deep floor: the arrival (4900), the shadow battles (4911, 4912) and the
// guardian (4915) with their records and rewards, the finds (4913, 4914) and what they arm, and
// the two-colour gates whose orbs open one colour and seal the other.
#include <cstring>
#include <string>
#include <vector>

#include "battle/CBattleManager.h"
#include "events/CEventManager.h"
#include "events/script/ScriptTexts.h"
#include "events/story/4900/Story4900.h"
#include "labyrinth/CLabyrinth.h"
#include "tables/CItemDatabase.h"
#include "tests/events/story/LateFloorsSupport.h"
#include "tests/events/story/StoryEventsFixture.h"

namespace {

using scripttest::StepResult;
using scripttest::ScriptDriver;

using Floor49Events = storytest::StoryEventsOn<49>;

TEST_F(Floor49Events, EveryClassRunsToItsEnd)
{
    const EndCase cases[] = {
        {.number = 4900, .trigger = 1, .symbol = 0, .endPhase = 150, .flags = {{4900, 2}}},
        {.number = 4911, .param = 168, .trigger = 1, .symbol = 7, .battles = 1, .endPhase = 530, .flags = {{4911, 2}}},
        {.number = 4912, .param = 174, .trigger = 1, .symbol = 7, .battles = 1, .endPhase = 250, .flags = {{4912, 2}}},
        {.number = 4915, .param = 356, .trigger = 1, .symbol = 7, .battles = 1, .endPhase = 200, .flags = {{4915, 2}}},
        {.number = 4913, .trigger = 1, .symbol = 5, .endPhase = 190, .flags = {{4913, 2}, {4715, 1}}},
        {.number = 4914, .trigger = 1, .symbol = 5, .endPhase = 160, .flags = {{4914, 2}, {4716, 1}}},
        // The orbs: red opens red and seals cyan, cyan the reverse; their own flags stay 1.
        {.number = 4916, .trigger = 3, .symbol = 56, .endPhase = 20, .flags = {{4916, 1}, {4917, 0}, {4920, 1}}},
        {.number = 4919, .trigger = 3, .symbol = 53, .endPhase = 20, .flags = {{4919, 1}, {4917, 1}, {4920, 0}}},
        // A barrier speaks and writes nothing; a socket ends at once.
        {.number = 4917, .trigger = 3, .symbol = 57, .endPhase = 0, .flags = {{4917, 1}}},
        {.number = 4920, .trigger = 3, .symbol = 54, .endPhase = 0, .flags = {{4920, 1}}},
        {.number = 4918, .trigger = 0, .symbol = 58, .endPhase = 0, .flags = {{4918, 1}}},
        {.number = 4921, .trigger = 0, .symbol = 55, .endPhase = 0, .flags = {{4921, 1}}},
    };
    for (const EndCase& c : cases) ExpectRunsToItsEnd(c);
}

// Each battle: music, enemies by slot, kind 1; after the victory every enemy fought reads 100 and
// the reward is in: one fragment, two fragments, or item 896 set to 1.
TEST_F(Floor49Events, TheBattlesRecord100AndPayTheirReward)
{
    const BattleCase cases[] = {
        {.number = 4911, .param = 168, .music = 250, .lineUp = {0, 2007, 0, 0, 0}, .item = 861, .held = 4, .after = 5},
        {.number = 4912, .param = 174, .music = 250, .lineUp = {2022, 0, 2014, 0, 0}, .item = 861, .held = 4, .after = 6},
        {.number = 4915, .param = 356, .music = 251, .lineUp = {0, 9401, 0, 0, 0}, .item = 896, .held = 0, .after = 1},
        {.number = 4915, .param = 356, .music = 251, .lineUp = {0, 9401, 0, 0, 0}, .item = 896, .held = 3, .after = 1},
    };
    for (const BattleCase& c : cases) ExpectBattleRecordsAndReward(c, 3);
}

// 4911's fragment: the flash of 220 for 40 frames, the notice in 221 and out in 222, the
// fragment written on frame 10 of 222, and the talk going on at 230.
TEST_F(Floor49Events, TheFirstShadowsFragmentComesBetween220And230)
{
    events->eventFlags[4911] = 1;
    ItemStock::count[861] = 20;
    ScriptDriver run = Start(4911, 168);
    FightAndWin(run, {2007}, 1);
    run.RunUntil(220);
    ASSERT_EQ(Running().Phase, 220);
    run.skip = false;
    run.record = true;
    for (int f = 1; f <= 39; ++f) {
        const StepResult call = run.Step(true);
        ASSERT_EQ(call.phase, 220) << f;
        const std::vector<int> flash = latefloors::Strengths(latefloors::Boxes(call.log, 2));
        ASSERT_EQ(flash, f <= 14 ? std::vector<int>{15 * f} : std::vector<int>{}) << f;
    }
    EXPECT_EQ(run.Step(false).phase, 221);
    for (int f = 1; f <= 9; ++f) ASSERT_EQ(run.Step(true).phase, 221) << f;
    EXPECT_EQ(run.Step(true).phase, 222);
    for (int f = 1; f <= 9; ++f) {
        ASSERT_EQ(run.Step(false).phase, 222) << f;
        ASSERT_EQ(ItemStock::count[861], 20) << f;
    }
    EXPECT_EQ(run.Step(false).phase, 230);
    EXPECT_EQ(ItemStock::count[861], 21);
    EXPECT_EQ(ItemStock::obtained[861], 1);
}

// 4912 moves on by itself after the battle (phase 110 for 120 frames, the flash of 120 for 40),
// and its talk afterwards follows Pc50's recruited mark at the end of the notice.
TEST_F(Floor49Events, TheTwoShadowsTalkFollowsPc50)
{
    for (const bool pc50 : {false, true}) {
        SCOPED_TRACE(pc50);
        memset(events->eventFlags, 0, sizeof events->eventFlags);
        events->eventFlags[4912] = 1;
        roster->words[Word::recruitedFlags + 50] = pc50 ? 1 : 0;
        ScriptDriver run = Start(4912, 174);
        FightAndWin(run, {2014, 2022}, 1);
        run.skip = false;
        for (int f = 1; f <= 119; ++f) ASSERT_EQ(run.Step(false).phase, 110) << f;
        EXPECT_EQ(run.Step(false).phase, 120);
        for (int f = 1; f <= 39; ++f) ASSERT_EQ(run.Step(false).phase, 120) << f;
        EXPECT_EQ(run.Step(false).phase, 130);
        run.skip = true;
        const std::vector<int> phases = run.Run(5000);
        ASSERT_GE(phases.size(), 3u);
        EXPECT_EQ(phases[2], pc50 ? 300 : 150);
        EXPECT_EQ(run.last.phase, pc50 ? 390 : 250);
        EXPECT_EQ(run.last.result, 1);
        EXPECT_EQ(run.Flag(4912), 2);
        EndRunning();
    }
}

// The finds set their item to 1 whatever was held.
TEST_F(Floor49Events, TheFindsSetTheirItemToOne)
{
    struct Case {
        int number;
        int item;
        int held;
    };
    for (const Case& c : {Case{4913, 899, 0}, Case{4913, 899, 5}, Case{4914, 906, 0}, Case{4914, 906, 2}}) {
        SCOPED_TRACE(std::to_string(c.number) + " holding " + std::to_string(c.held));
        events->eventFlags[c.number] = 1;
        ItemStock::count[c.item] = c.held;
        ItemStock::obtained[c.item] = 0;
        ScriptDriver run = Start(c.number);
        RunToEnd(run);
        EXPECT_EQ(run.last.result, 1);
        EXPECT_EQ(ItemStock::count[c.item], 1);
        EXPECT_EQ(ItemStock::obtained[c.item], 1);
        EndRunning();
    }
}

// Lines set late in their phase keep their bounds: 21 -> 27, 31 -> 37, 61 -> 67, 101 -> 107.
TEST_F(Floor49Events, EachLateLineWaitsForItsBound)
{
    struct Case {
        int number;
        int param;
        int phase;
        int lineFrame;
        int firstAdvance;
        int speaker;
        bool pc50;
    };
    const Case cases[] = {
        {4900, 0, 10, 21, 28, 40, false},   {4911, 168, 280, 21, 28, 0, false},
        {4911, 168, 300, 61, 68, 50, false}, {4911, 168, 460, 101, 108, 1, false},
        {4912, 174, 150, 31, 38, 1, false},  {4912, 174, 340, 31, 38, 4, true},
        {4915, 356, 10, 20, 28, 2, false},  {4914, 0, 10, 21, 28, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.number) + "/" + std::to_string(c.phase));
        memset(events->eventFlags, 0, sizeof events->eventFlags);
        events->eventFlags[c.number] = 1;
        roster->words[Word::recruitedFlags + 50] = c.pc50 ? 1 : 0;
        ScriptDriver run = Start(c.number, c.param);
        run.skip = true;
        run.RunUntil(c.phase);
        if (system->sceneState == SCENE_BATTLE) {
            WinBattle();
            run.RunUntil(c.phase);
        }
        ASSERT_EQ(Running().Phase, c.phase);
        run.skip = false;
        for (int f = 1; f < c.firstAdvance; ++f) {
            ASSERT_EQ(run.Step(true).phase, c.phase) << f;
            // The phase's own line appears on its frame, not before.
            const bool shown = std::string(Running().Text) == GetScriptLine(c.number, c.phase);
            ASSERT_EQ(shown, f >= c.lineFrame) << f;
            if (f == c.lineFrame) {
                EXPECT_EQ(Running().Speaker, c.speaker);
            }
        }
        EXPECT_NE(run.Step(true).phase, c.phase);
        EndRunning();
    }
}

// The post-game arms the floor's gates with the red barriers sealed and the cyan ones open; an
// orb puts its colour open and the other sealed, the same orb twice leaves the same state, and
// neither find of the floor that waits on floor 50 (4914) is armed.
TEST_F(Floor49Events, TheOrbsPutTheColoursInOppositeStates)
{
    memset(events->eventFlags, 0, sizeof events->eventFlags);
    events->ArmPostGameFlags();
    EXPECT_EQ(events->eventFlags[4917], 1);
    EXPECT_EQ(events->eventFlags[4920], 0);
    EXPECT_EQ(events->eventFlags[4914], 0);
    struct Case {
        int orb;
        int red;
        int cyan;
    };
    for (const Case& c : {Case{4916, 0, 1}, Case{4916, 0, 1}, Case{4919, 1, 0}, Case{4919, 1, 0}, Case{4916, 0, 1}}) {
        SCOPED_TRACE(c.orb);
        ScriptDriver run = Start(c.orb);
        int calls = 0;
        StepResult call;
        do {
            call = run.Step(false);
            ++calls;
        } while (call.result == 0 && calls < 200);
        EXPECT_EQ(calls, 61);
        EXPECT_EQ(run.Flag(4917), c.red);
        EXPECT_EQ(run.Flag(4920), c.cyan);
        EXPECT_EQ(run.Flag(c.orb), 1);
        EndRunning();
    }
}

using Floor49Walk = storytest::StoryWalk;

// In hard mode the battles refuse a formation above their recommended level and start at it.
TEST_F(Floor49Walk, InHardModeEachBattleRefusesAPartyAboveItsLevel)
{
    const std::vector<LevelCase> cases = {
        {4911, 168, 169, false}, {4911, 168, 168, true}, {4912, 174, 175, false},
        {4912, 174, 174, true},  {4915, 356, 357, false}, {4915, 356, 356, true},
    };
    lab->Floor = 49;
    ExpectHardModeLevelGate(cases, 41, 78);
}

// On the first arrival the red barrier cells block and the cyan ones let the party through;
// after the red orb it is the other way round. The sockets never block.
TEST_F(Floor49Walk, ASealedBarrierBlocksAndAnOpenOneLetsThrough)
{
    OpenRow(40, 44, 30);
    lab->Floor = 49;
    Place(0, 4918, 41, 30, 1);
    Place(1, 4917, 41, 30, 1);
    Place(2, 4921, 43, 30, 1);
    Place(3, 4920, 43, 30, 0);
    struct Case {
        int red;
        int cyan;
        int fromX;
        int facing;
        int pad;
        int endX;
    };
    const Case cases[] = {
        {1, 0, 42, 8, PAD_INPUT_LEFT, 42}, {1, 0, 42, 2, PAD_INPUT_RIGHT, 43},
        {0, 1, 42, 8, PAD_INPUT_LEFT, 41}, {0, 1, 42, 2, PAD_INPUT_RIGHT, 42},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.red) + " " + std::to_string(c.pad));
        ev->eventFlags[4917] = c.red;
        ev->eventFlags[4920] = c.cyan;
        lab->PosX = c.fromX;
        lab->PosY = 30;
        lab->Facing = c.facing;
        lab->LabyrinthState = 1;
        sys->sceneState = SCENE_LABYRINTH;
        Frame();
        Frame(c.pad);
        Frames(18);
        EXPECT_EQ(lab->PosX, c.endX);
        EXPECT_EQ(sys->sceneState, SCENE_LABYRINTH);
    }
}

}  // namespace

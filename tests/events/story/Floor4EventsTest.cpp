// Floor 4's story events 400..428: every class run to its end, Pc18's two stages by the kinds
// of enemy defeated (410, 411), the boss of 412 with its record and the floor's music, the
// ingredient of 415, item 823 and the gate of 416, the tests of 420 and 422, and the rematch.
#include <algorithm>
#include <cstring>

#include "Kit.h"
#include "events/EventClasses.h"
#include "events/script/ScriptRunner.h"
#include "events/story/0400/Story0400.h"
#include "tests/events/story/StoryEventsFixture.h"

namespace {

using scripttest::StepResult;
using scripttest::ScriptDriver;

class Floor4Events : public storytest::StoryEvents {
public:
    void SetUp() override
    {
        StoryEvents::SetUp();
        // Set after StoryEvents::SetUp so that floor 4, and not whatever the base setup left, is
        // in place when each test starts its event.
        labyrinth->Floor = 4;
    }
    // Enemies 101..100 + kinds defeated once, the first of them fifty times: kinds, not defeats.
    void DefeatedKinds(int kinds)
    {
        // All 10000 counters are zeroed first so that one case's kinds never carry into the next.
        // For example, kinds 3 leaves entries 101, 102 and 103 at 50, 1 and 1, which must count as
        // three kinds and not 52 defeats. Kinds 0 leaves every counter at zero.
        for (int n = 0; n < 10000; ++n) roster->words[Word::DefeatCounts + n] = 0;
        for (int k = 0; k < kinds; ++k) roster->words[Word::DefeatCounts + 101 + k] = k == 0 ? 50 : 1;
    }
};

TEST_F(Floor4Events, EveryClassRunsToItsEnd)
{
    // Each row gives the event, its parameter, two fields at -1, the battles to win, the phase it
    // must end on, and the flags expected afterwards. Only the rows with a parameter (412, 413,
    // 415, 428) fight a battle.
    const EndCase cases[] = {
        {400, 0, -1, -1, 0, 220, {{400, 2}}},
        {410, 0, -1, -1, 0, 320, {{410, 2}, {411, 1}}},
        {411, 0, -1, -1, 0, 30, {{411, 1}}},
        {412, 14, -1, -1, 1, 340, {{412, 2}, {710, 1}}},
        {413, 17, -1, -1, 1, 340, {{413, 2}, {513, 0}}},
        {415, 15, -1, -1, 1, 400, {{415, 2}}},
        {416, 0, -1, -1, 0, 130, {{416, 2}, {510, 0}}},
        {417, 0, -1, -1, 0, 210, {{417, 2}}},
        {418, 0, -1, -1, 0, 280, {{418, 2}, {421, 1}}},
        {419, 0, -1, -1, 0, 200, {{419, 2}, {712, 1}}},
        {420, 0, -1, -1, 0, 60, {{420, 1}, {514, 0}}},
        {421, 0, -1, -1, 0, 390, {{421, 2}, {422, 1}, {511, 1}, {517, 2}}},
        {422, 0, -1, -1, 0, 50, {{422, 1}}},
        {428, 118, -1, -1, 1, 20, {{428, 2}}},
    };
    // Each row is checked on its own, and the event must end on its phase with every listed flag
    // at its value.
    for (const EndCase& c : cases) ExpectRunsToItsEnd(c);
}

TEST_F(Floor4Events, Event410AnswersByTheKindsOfEnemyDefeated)
{
    struct Case {
        int kinds;
        int answer;
        int then;
    };
    // The answer phase steps at 10, 17, 25 and 30 kinds, and each step is tried on both sides: 9
    // gives 200, 10..16 give 201, 17..24 give 202, 25..29 give 203 and 30 gives 204. Only at 30
    // does the phase after 210 become 220 instead of 300.
    const Case cases[] = {{9, 200, 300},  {10, 201, 300}, {16, 201, 300}, {17, 202, 300},
                          {24, 202, 300}, {25, 203, 300}, {29, 203, 300}, {30, 204, 220}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kinds);
        DefeatedKinds(c.kinds);
        // Flags are cleared each case so that 411, armed by the previous case, cannot change this
        // one.
        memset(events->eventFlags, 0, sizeof events->eventFlags);
        events->eventFlags[410] = 1;
        ScriptDriver run = Start(410);
        run.skip = true;
        const std::vector<int> phases = run.Run(5000);
        ASSERT_GE(phases.size(), 4u);
        // The run's phase list is searched for 190, and the three phases after it are the answer,
        // 210, and where the talk goes next.
        const auto at = std::find(phases.begin(), phases.end(), 190);
        ASSERT_NE(at, phases.end());
        EXPECT_EQ(*(at + 1), c.answer);
        EXPECT_EQ(*(at + 2), 210);
        EXPECT_EQ(*(at + 3), c.then);
        EXPECT_EQ(run.Flag(410), 2);
        EXPECT_EQ(run.Flag(411), 1);
        // Even at 30 kinds, 410 recruits nobody; it only arms 411 to 1.
        EXPECT_EQ(roster->words[Word::recruitedFlags + 18], 0);
    }
}

TEST_F(Floor4Events, Event411RecruitsPc18FromThirtyKinds)
{
    struct Case {
        int kinds;
        int endPhase;
        int flag;
        int pc18;
    };
    // At 29 kinds, 411 stops at phase 30 with its flag still 1. At 30 it reaches 410, completes to
    // 2 and sets Pc18's recruited word.
    for (const Case& c : {Case{29, 30, 1, 0}, Case{30, 410, 2, 1}}) {
        SCOPED_TRACE(c.kinds);
        DefeatedKinds(c.kinds);
        // The word is reset each case because the 30-kind case sets it.
        roster->words[Word::recruitedFlags + 18] = 0;
        events->eventFlags[411] = 1;
        ScriptDriver run = Start(411);
        RunToEnd(run);
        EXPECT_EQ(run.last.phase, c.endPhase);
        EXPECT_EQ(run.Flag(411), c.flag);
        EXPECT_EQ(roster->words[Word::recruitedFlags + 18], c.pc18);
    }
}

TEST_F(Floor4Events, Event412SlidesItsPictureInAndRecordsTheBossUnderTheFloorsMusic)
{
    events->eventFlags[412] = 1;
    ScriptDriver run = Start(412, 14);
    run.skip = true;
    run.RunUntil(40);
    ASSERT_EQ(Running().Phase, 40);
    // Forcing frame 9 makes the recorded step draw frame 10. The picture is expected at alpha 60
    // and x -30, as the third- and second-last log entries, so one more call follows it.
    Running().Frame = 9;
    run.record = true;
    StepResult at10 = run.Step();
    run.record = false;
    EXPECT_EQ(at10.log.end()[-3], "SetDrawBlendMode(1, 60)");
    EXPECT_EQ(at10.log.end()[-2], "DrawGraph(-30, 132, " + std::to_string(Running().Images[1]) + ", 1)");

    run.Run(5000);
    ASSERT_EQ(system->sceneState, SCENE_BATTLE);
    // Slot 1 of the saved enemies holds the boss 9041.
    EXPECT_EQ(battle->savedEnemies[1], 9041);
    EXPECT_EQ(Running().DialogueOn, 0);
    WinBattle();
    // Levels 13..16 are set after the victory and before the step that writes the record. Their
    // sum is 58, and 58 / 4 is 14.5, which is expected as 14.
    for (int c = 1; c <= 4; ++c) roster->records[c]->level = 12 + c;
    run.Step();
    // After the battle, the floor's music 101 is playing again.
    EXPECT_EQ(system->currentBgm, 101);
    EXPECT_EQ(roster->words[Word::DefeatCounts + 9041], 14);  // (13 + 14 + 15 + 16) / 4
    run.RunUntil(340);
    run.skip = false;
    // One unskipped step at 340 is where the flags 412 and 710 are written.
    run.Step();
    EXPECT_EQ(run.Flag(412), 2);
    EXPECT_EQ(run.Flag(710), 1);
    // Never presses nothing, yet the event still ends by itself on frame 20 with result 1.
    run.Run(100, ScriptDriver::Never);
    EXPECT_EQ(run.last.result, 1);
    EXPECT_EQ(run.last.frame, 20);
}

TEST_F(Floor4Events, Event415AddsItem825AndTalksWith317Done)
{
    struct Case {
        int flag317;
        int lines;  // phases 200..240 seen
    };
    // With 317 done (2), the talk shows five lines in phases 200..240. With 317 at 1, it shows
    // none.
    for (const Case& c : {Case{2, 5}, Case{1, 0}}) {
        SCOPED_TRACE(c.flag317);
        memset(events->eventFlags, 0, sizeof events->eventFlags);
        events->eventFlags[415] = 1;
        events->eventFlags[317] = c.flag317;
        // The count starts at 1, so an expected 2 shows the item was added, not set.
        ItemStock::count[825] = 1;
        ItemStock::obtained[825] = 0;
        ScriptDriver run = Start(415, 15);
        run.skip = true;
        run.Run(5000);
        ASSERT_EQ(system->sceneState, SCENE_BATTLE);
        EXPECT_EQ(battle->savedEnemies[1], 9040);
        WinBattle();
        run.RunUntil(140);
        run.Step();
        EXPECT_EQ(run.Flag(415), 2);
        EXPECT_EQ(ItemStock::count[825], 2);
        EXPECT_EQ(ItemStock::obtained[825], 1);
        const std::vector<int> phases = run.Run(5000);
        int lines = 0;
        for (int p : phases) lines += p >= 200 && p <= 240 ? 1 : 0;
        EXPECT_EQ(lines, c.lines);
        // Whichever talk runs, the event ends on phase 400, and the count after it shows the talk
        // gives no second item.
        EXPECT_EQ(phases.back(), 400);
        EXPECT_EQ(ItemStock::count[825], 2);
    }
}

TEST_F(Floor4Events, Event416SetsItem823ToOneAndArms510WithTheOtherTwo)
{
    struct Case {
        int flag214;
        int flag310;
        int flag510;
    };
    // Only with both 214 and 310 at 2 is 510 armed. In both cases, item 823 held at 5 ends at 1,
    // because it is set, not added.
    for (const Case& c : {Case{2, 2, 1}, Case{2, 1, 0}}) {
        memset(events->eventFlags, 0, sizeof events->eventFlags);
        events->eventFlags[416] = 1;
        events->eventFlags[214] = c.flag214;
        events->eventFlags[310] = c.flag310;
        ItemStock::count[823] = 5;
        ScriptDriver run = Start(416);
        RunToEnd(run);
        EXPECT_EQ(run.Flag(510), c.flag510);
        EXPECT_EQ(ItemStock::count[823], 1);
        EXPECT_EQ(ItemStock::obtained[823], 1);
    }
}

TEST_F(Floor4Events, Event420NeedsFiftyBattlesOfPc12And320Done)
{
    struct Case {
        int battles;
        int flag320;
        int endPhase;
        int flag420;
        int flag514;
    };
    // Either 49 battles or 320 not done stops the event at phase 60 with 420 left at 1. Only 50
    // battles with 320 at 2 reach phase 340 and arm 514.
    const Case cases[] = {{49, 2, 60, 1, 0}, {50, 1, 60, 1, 0}, {50, 2, 340, 2, 1}};
    for (const Case& c : cases) {
        // The trace packs both inputs: 50 battles with 320 at 2 shows as 502.
        SCOPED_TRACE(c.battles * 10 + c.flag320);
        memset(events->eventFlags, 0, sizeof events->eventFlags);
        events->eventFlags[420] = 1;
        events->eventFlags[320] = c.flag320;
        roster->GetRecord(12)->battleCount = c.battles;
        ScriptDriver run = Start(420);
        RunToEnd(run);
        EXPECT_EQ(run.last.phase, c.endPhase);
        EXPECT_EQ(run.Flag(420), c.flag420);
        EXPECT_EQ(run.Flag(514), c.flag514);
    }
}

// By flags 511 and 610; the pair the story never makes, (0, 2), takes the first short talk.
TEST_F(Floor4Events, Event422RecruitsPc25OnceBoth511And610AreDone)
{
    struct Case {
        int flag511;
        int flag610;
        int branch;
        int endPhase;
        int pc25;
    };
    // Each row gives flags 511 and 610, the phase taken right after the first (10, 200 or 400),
    // the end phase, and whether Pc25 joins.
    const Case cases[] = {{0, 0, 10, 50, 0}, {2, 0, 200, 250, 0}, {2, 2, 400, 880, 1}, {0, 2, 10, 50, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flag511 * 10 + c.flag610);
        memset(events->eventFlags, 0, sizeof events->eventFlags);
        events->eventFlags[422] = 1;
        events->eventFlags[511] = c.flag511;
        events->eventFlags[610] = c.flag610;
        // Items 839 and 840 are both taken to 0 only when Pc25 joins; otherwise they keep 2 and 1.
        ItemStock::count[839] = 2;
        ItemStock::count[840] = 1;
        roster->words[Word::recruitedFlags + 25] = 0;
        ScriptDriver run = Start(422);
        run.skip = true;
        const std::vector<int> phases = run.Run(8000);
        ASSERT_GE(phases.size(), 2u);
        // phases[1] is the branch chosen after the opening phase.
        EXPECT_EQ(phases[1], c.branch);
        EXPECT_EQ(run.last.result, 1);
        EXPECT_EQ(run.last.phase, c.endPhase);
        EXPECT_EQ(run.Flag(422), c.pc25 ? 2 : 1);
        EXPECT_EQ(roster->words[Word::recruitedFlags + 25], c.pc25);
        EXPECT_EQ(ItemStock::count[839], c.pc25 ? 0 : 2);
        EXPECT_EQ(ItemStock::count[840], c.pc25 ? 0 : 1);
        if (c.pc25) {
            // The banner's two phases follow each other by one.
            for (int p : {801, 802, 803, 804, 805, 810}) {
                EXPECT_NE(std::find(phases.begin(), phases.end(), p), phases.end()) << p;
            }
        }
    }
}

TEST_F(Floor4Events, Event428RecordsAHundredAndEndsOnFrame100WithoutInput)
{
    events->eventFlags[428] = 1;
    // The event starts with parameter 118, and Never keeps every step without input through the
    // battle and after it.
    ScriptDriver run = Start(428, 118);
    run.Run(200, ScriptDriver::Never);
    ASSERT_EQ(system->sceneState, SCENE_BATTLE);
    EXPECT_EQ(battle->savedEnemies[1], 9303);
    WinBattle();
    run.Run(200, ScriptDriver::Never);
    EXPECT_EQ(run.last.result, 1);
    EXPECT_EQ(run.last.frame, 100);
    // The record for 9303 is exactly 100, whatever the party's levels.
    EXPECT_EQ(roster->words[Word::DefeatCounts + 9303], 100);
    EXPECT_EQ(run.Flag(428), 2);
}

// Red then orange behind the box; with 220 done the end arms 513 on its frame 1.
TEST_F(Floor4Events, Event413WashesTheSceneRedAndOrangeAndOpensTheGateWith220)
{
    events->eventFlags[413] = 1;
    // 220 is done, so the end is expected to arm 513.
    events->eventFlags[220] = 2;
    ScriptDriver run = Start(413, 17);
    run.skip = true;
    run.Run(5000);
    ASSERT_EQ(system->sceneState, SCENE_BATTLE);
    EXPECT_EQ(battle->savedEnemies[1], 9042);
    // While the battle is on, its music is 220.
    EXPECT_EQ(system->currentBgm, 220);
    WinBattle();
    struct Case {
        int phase;
        int red;
        int orange;
    };
    const std::string redBox = "DrawBox(0, 0, 800, 600, " + std::to_string(GetColor(255, 0, 0)) + ", 1)";
    const std::string orangeBox = "DrawBox(0, 0, 800, 600, " + std::to_string(GetColor(255, 200, 0)) + ", 1)";
    // The alphas are taken at frame 10 of each phase: 230 gives red 80 and orange 120, 240 gives
    // 160 and 255, and 250 gives 120 and 195.
    for (const Case& c : {Case{230, 80, 120}, Case{240, 160, 255}, Case{250, 120, 195}}) {
        SCOPED_TRACE(c.phase);
        run.RunUntil(c.phase);
        ASSERT_EQ(Running().Phase, c.phase);
        Running().Frame = 9;
        run.record = true;
        StepResult call = run.Step();
        run.record = false;
        const auto at = std::find(call.log.begin(), call.log.end(), redBox);
        ASSERT_NE(at, call.log.end());
        // Each box comes with its colour query.
        ASSERT_GE(at - call.log.begin(), 2);
        ASSERT_GT(call.log.end() - at, 3);
        EXPECT_EQ(at[-2], "SetDrawBlendMode(1, " + std::to_string(c.red) + ")");
        EXPECT_EQ(at[1], "SetDrawBlendMode(1, " + std::to_string(c.orange) + ")");
        EXPECT_EQ(at[3], orangeBox);
    }
    run.RunUntil(340);
    run.skip = false;
    // As in 412, the flags 413 and 513 are written by the one unskipped step at 340.
    run.Step();
    EXPECT_EQ(run.Flag(413), 2);
    EXPECT_EQ(run.Flag(513), 1);
}

}  // namespace

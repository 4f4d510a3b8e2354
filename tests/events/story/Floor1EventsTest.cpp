// Floor 1's story events 100..118 on the script runner: the boss battle and its return (111),
// the ambush (118), the blocker's branches (114), the hand-in (116), the item notice (112), and
// every class run from its start to its end.
#include <algorithm>
#include <cstring>

#include "events/script/ScriptRunner.h"
#include "events/script/ScriptTexts.h"
#include "events/story/0100/Story0100.h"
#include "tests/events/EventWorld.h"
#include "tests/events/script/ScriptDriver.h"
#include "tests/events/story/StoryEventsFixture.h"

namespace {

using scripttest::StepResult;
using scripttest::Only;
using scripttest::ScriptDriver;

// Uses the shared story fixture unchanged; each test sets its own flags, levels and item counts.
class Floor1Events : public storytest::StoryEvents {};

TEST_F(Floor1Events, Event111HandsOverToTheBossAndResumesWithTheLevelRecord)
{
    events->eventFlags[111] = 1;
    // Parameter 5 is handed to the event and read back through Running().Param.
    ScriptDriver run = Start(111, 5);
    EXPECT_EQ(Running().Param, 5);
    EXPECT_EQ(Running().Number, 111);
    EXPECT_EQ(Running().Trigger, 1);
    EXPECT_EQ(Running().Symbol, 7);

    run.RunUntil(190);
    ASSERT_EQ(Running().Phase, 190);
    EXPECT_EQ(run.Calls(), 20 + 18 * 8);  // each line passed on its frame 8
    // Phase 190 counts its 60 frames whatever is pressed.
    for (int f = 1; f < 60; ++f) {
        StepResult call = run.Step(true);
        ASSERT_EQ(call.phase, 190);
        ASSERT_EQ(system->sceneState, SCENE_EVENT);
    }
    // Set to a nonzero value so that the handover's reset to 0 shows.
    system->sceneTimer = 77;
    run.record = true;
    StepResult handover = run.Step();
    run.record = false;
    EXPECT_EQ(handover.result, 0);
    EXPECT_EQ(system->sceneTimer, 0);
    EXPECT_EQ(system->currentBgm, 220);
    EXPECT_EQ(battle->battleBgm, 220);
    EXPECT_EQ(system->sceneState, SCENE_BATTLE);
    // Only slot 1 holds an enemy, 9002; the other four are empty.
    const int retry[5] = {0, 9002, 0, 0, 0};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(battle->savedEnemies[i], retry[i]);
    EXPECT_EQ(battle->battleKind, 1);
    // The first four formation slots hold members 1 to 4 and the remaining eight are empty.
    for (int slot = 0; slot < 12; ++slot) EXPECT_EQ(battle->savedFormation[slot], slot < 4 ? slot + 1 : 0);
    // The script has already moved on to frame 0 of phase 200 with its box still on, so the first
    // step after the battle is frame 1 of 200.
    EXPECT_EQ(Running().Phase, 200);
    EXPECT_EQ(Running().Frame, 0);
    EXPECT_EQ(Running().DialogueOn, 1);
    // The music starts before the enemies are made.
    const std::vector<std::string> sounds = Only(handover.log, "LoadSoundMem");
    ASSERT_FALSE(sounds.empty());
    // The first sound loaded during the handover step must be a file with "bgm" in its name.
    EXPECT_NE(sounds[0].find("bgm"), std::string::npos);

    // A victory on floor 1: the floor's music, the portraits fading, the box off, the record.
    WinBattle();
    // Levels 6, 8, 7 and 7 average 28 / 4 = 7, and the seeded count of 1 must be replaced by that
    // average.
    roster->records[1]->level = 6;
    roster->records[2]->level = 8;
    roster->records[3]->level = 7;
    roster->records[4]->level = 7;
    roster->words[Word::DefeatCounts + 9002] = 1;
    StepResult back = run.Step();
    EXPECT_EQ(back.frame, 1);
    EXPECT_EQ(system->currentBgm, 100);
    EXPECT_EQ(Running().DialogueOn, 0);
    for (const PortraitSlot& p : Running().Portraits) EXPECT_EQ(p.Current, 0);
    EXPECT_EQ(roster->words[Word::DefeatCounts + 9002], roster->GetAverageLevel());
    EXPECT_EQ(roster->GetAverageLevel(), 7);

    for (int f = 2; f <= 30; ++f) run.Step(true);
    // Frames 2 to 30 show nothing; jumping to 118 makes the next step frame 119, still without a
    // line.
    Running().Frame = 118;
    run.Step(true);
    EXPECT_EQ(Running().DialogueOn, 0);
    run.Step();  // frame 120: the line and its portrait
    EXPECT_EQ(Running().DialogueOn, 1);
    EXPECT_EQ(Running().Speaker, 1);
    EXPECT_EQ(Running().Portraits[10].Current, 1);
    // The line began on frame 120, so decide on 121 to 127 is ignored and frame 128 passes it to
    // phase 210.
    for (int f = 121; f <= 127; ++f) EXPECT_EQ(run.Step(true).phase, 200) << f;
    EXPECT_EQ(run.Step(true).phase, 210);

    // On to the banner and the end: Pc06 joins with the party's experience.
    run.skip = true;
    // Set before the join so the new member's experience can be compared with the party total.
    roster->Set64(Word::totalExp, 4321);
    const std::vector<int> phases = run.Run(2000);
    // With skip on, the rest of the event walks phases 210 to 370 in steps of 10, ending on frame
    // 20 of 370.
    const std::vector<int> tail = {210, 220, 230, 240, 250, 260, 270, 280, 290, 300, 310, 320, 330, 340, 350, 360, 370};
    EXPECT_EQ(phases, tail);
    EXPECT_EQ(run.last.result, 1);
    EXPECT_EQ(run.last.frame, 20);
    EXPECT_EQ(run.Flag(111), 2);
    EXPECT_EQ(roster->words[Word::recruitedFlags + 6], 1);
    EXPECT_EQ(roster->records[6]->exp, 4321);
    EXPECT_EQ(roster->records[6]->skillPoints, 3);
}

TEST_F(Floor1Events, Event111BannerShowsTheFullNameAndTakesItsFrames)
{
    events->eventFlags[111] = 1;
    ScriptDriver run = Start(111, 5);
    // Jumping straight to the banner's phase skips everything before it.
    Running().Phase = 330;
    // The banner cannot be closed before frame 120 and always takes 80 frames to leave.
    ASSERT_EQ(run.Step(true).phase, 330);
    // Frame 118 makes the next step frame 119; frame 120 then moves to 340 and draws the full name
    // followed by the joined suffix.
    Running().Frame = 118;
    ASSERT_EQ(run.Step(true).phase, 330);  // frame 119
    run.record = true;
    StepResult at120 = run.Step(true);
    EXPECT_EQ(at120.phase, 340);
    bool named = false;
    for (const std::string& line : Only(at120.log, "DrawFormatStringToHandle"))
        named = named || line.find(std::string(GetCharacterFullName(6)) + kJoinedSuffix) != std::string::npos;
    EXPECT_TRUE(named);
    ASSERT_EQ(run.Step(true).phase, 340);
    // Frame 79 with decide stays in 340; frame 80 moves to 350 without any input.
    Running().Frame = 78;
    ASSERT_EQ(run.Step(true).phase, 340);  // frame 79
    EXPECT_EQ(run.Step().phase, 350);
}

TEST_F(Floor1Events, Event118AmbushCreatesFiveEnemiesAndLeavesTheCountsAlone)
{
    // No flag is set first; parameter 4 is passed through unchanged.
    ScriptDriver run = Start(118, 4);
    run.skip = true;
    run.RunUntil(180);
    ASSERT_EQ(Running().Phase, 180);
    // Frame 59 makes the next step frame 60 of phase 180, the one that starts the battle.
    Running().Frame = 59;
    KitTest_SetRecording(true);
    run.Step();
    ASSERT_EQ(system->sceneState, SCENE_BATTLE);
    // Enemies 105 and 107 each appear twice, and battle units 12 to 16 must all be created.
    const int ids[5] = {105, 106, 105, 107, 107};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(battle->savedEnemies[i], ids[i]);
        ASSERT_NE(battle->units[12 + i], nullptr) << i;
    }
    EXPECT_EQ(Running().DialogueOn, 0);
    EXPECT_EQ(system->currentBgm, 210);

    // The battle counted its kills; the resume writes no record over them.
    WinBattle();
    // These stand for the counts the battle itself wrote; the resume step must leave all three as
    // they are.
    roster->words[Word::DefeatCounts + 105] = 2;
    roster->words[Word::DefeatCounts + 106] = 1;
    roster->words[Word::DefeatCounts + 107] = 2;
    run.Step();
    EXPECT_EQ(roster->words[Word::DefeatCounts + 105], 2);
    EXPECT_EQ(roster->words[Word::DefeatCounts + 106], 1);
    EXPECT_EQ(roster->words[Word::DefeatCounts + 107], 2);
    run.Run(3000);
    EXPECT_EQ(run.last.result, 1);
    EXPECT_EQ(run.Flag(118), 2);
    // The end arms event 215 besides finishing 118.
    EXPECT_EQ(run.Flag(215), 1);
}

TEST_F(Floor1Events, Event118PicturesPc12RunningPast)
{
    ScriptDriver run = Start(118, 4);
    Running().Phase = 90;
    Running().Frame = 0;
    run.record = true;
    StepResult first = run.Step();
    // On frame 1 of phase 90 the picture in image slot 1 is drawn at x -770.
    const std::string expected = "DrawGraph(-770, 0, " + std::to_string(Running().Images[1]);
    bool drawn = false;
    for (const std::string& line : Only(first.log, "DrawGraph")) drawn = drawn || line.rfind(expected, 0) == 0;
    EXPECT_TRUE(drawn);
    // Decide ends the line once the frame exceeds 39.
    for (int f = 2; f <= 39; ++f) ASSERT_EQ(run.Step(true).phase, 90);
    EXPECT_EQ(run.Step(true).phase, 100);
}

TEST_F(Floor1Events, Event114BranchesOnTheBossAndTheItem)
{
    struct Case {
        int flag111, flag112;
        std::vector<int> phases;
        int flag114;
    };
    // With 111 at 2 the event takes the long branch through 200 to 320 and finishes, whatever 112
    // holds; with 111 at 1 and 112 at 2 it takes 100 to 120; otherwise it stops at 30. Only the
    // long branch sets 114 to 2.
    const Case cases[] = {
        {2, 0, {0, 10, 20, 200, 210, 220, 230, 240, 250, 260, 270, 280, 290, 300, 310, 320}, 2},
        {2, 2, {0, 10, 20, 200, 210, 220, 230, 240, 250, 260, 270, 280, 290, 300, 310, 320}, 2},
        {1, 2, {0, 10, 20, 100, 110, 120}, 1},
        {1, 1, {0, 10, 20, 30}, 1},
        {0, 0, {0, 10, 20, 30}, 1},
    };
    for (const Case& c : cases) {
        // The trace key joins both flags, for example 12 for 111 at 1 and 112 at 2.
        SCOPED_TRACE(c.flag111 * 10 + c.flag112);
        events->eventFlags[111] = c.flag111;
        events->eventFlags[112] = c.flag112;
        events->eventFlags[114] = 1;
        ScriptDriver run = Start(114);
        run.skip = true;
        EXPECT_EQ(Running().Trigger, 3);
        EXPECT_EQ(Running().Symbol, 6);
        EXPECT_EQ(Running().Mark, 1);
        EXPECT_EQ(run.Run(2000), c.phases);
        EXPECT_EQ(run.last.result, 1);
        EXPECT_EQ(run.Flag(114), c.flag114);
    }
}

TEST_F(Floor1Events, Event114OpensTheWayOnFrame15OfPhase270UnderTheFlash)
{
    events->eventFlags[111] = 2;
    events->eventFlags[114] = 1;
    ScriptDriver run = Start(114);
    Running().Phase = 270;
    run.record = true;
    for (int f = 1; f <= 14; ++f) {
        StepResult call = run.Step();
        ASSERT_EQ(run.Flag(114), 1);
        const std::vector<std::string> blends = Only(call.log, "SetDrawBlendMode");
        // The flash alpha for frame f is 455 - 10 f; on frames 1 to 14 (445 down to 315) it must
        // not be logged and the flag must stay 1.
        const std::string flash = "SetDrawBlendMode(1, " + std::to_string(455 - 10 * f) + ")";
        ASSERT_EQ(std::find(blends.begin(), blends.end(), flash), blends.end()) << f;
    }
    StepResult at15 = run.Step();
    EXPECT_EQ(run.Flag(114), 2);
    const std::vector<std::string> blends = Only(at15.log, "SetDrawBlendMode");
    // Frame 15 gives 455 - 150 = 305 and sets 114 to 2 in the same step.
    EXPECT_NE(std::find(blends.begin(), blends.end(), "SetDrawBlendMode(1, 305)"), blends.end());
    // Decide ends the line once the frame exceeds 39.
    for (int f = 16; f <= 39; ++f) ASSERT_EQ(run.Step(true).phase, 270);
    EXPECT_EQ(run.Step(true).phase, 280);
}

TEST_F(Floor1Events, Event116WaitsForItem820ThenRecruitsPc19)
{
    // Without the item: talk only, the end on call 72, nothing written.
    events->eventFlags[116] = 1;
    // Obtained is 1 but the count is left at the fixture's value, so the event only talks and
    // finishes on call 72 with the flag still 1.
    ItemStock::obtained[820] = 1;
    ScriptDriver talk = Start(116);
    talk.Run(1000);
    EXPECT_EQ(talk.last.result, 1);
    EXPECT_EQ(talk.Calls(), 72);
    EXPECT_EQ(talk.Flag(116), 1);
    EXPECT_EQ(roster->words[Word::recruitedFlags + 19], 0);

    // With two: the count becomes 0, the flag 2 and Pc19 joins.
    ItemStock::count[820] = 2;
    ScriptDriver handIn = Start(116);
    handIn.skip = true;
    std::vector<int> phases = handIn.Run(3000);
    // Phase 100, the hand-in branch, is the second phase recorded.
    EXPECT_EQ(phases[1], 100);
    EXPECT_EQ(phases.back(), 340);
    EXPECT_EQ(handIn.last.result, 1);
    EXPECT_EQ(ItemStock::count[820], 0);
    EXPECT_EQ(ItemStock::obtained[820], 1);
    EXPECT_EQ(handIn.Flag(116), 2);
    EXPECT_EQ(roster->words[Word::recruitedFlags + 19], 1);
}

TEST_F(Floor1Events, Event112ItemNoticeFadesOutAt40AFrameAndTheEndGivesItem817Once)
{
    struct Case {
        int before;
        int after;
    };
    // None held gives one item; 3 held stays 3; either way obtained becomes 1.
    for (const Case& c : {Case{0, 1}, Case{3, 3}}) {
        SCOPED_TRACE(c.before);
        ItemStock::count[817] = c.before;
        ItemStock::obtained[817] = 0;
        events->eventFlags[112] = 1;
        ScriptDriver run = Start(112);
        run.skip = true;
        run.RunUntil(280);
        ASSERT_EQ(Running().Phase, 280);
        // In: decide once the frame exceeds 9.
        for (int f = 1; f <= 9; ++f) ASSERT_EQ(run.Step(true).phase, 280);
        ASSERT_EQ(run.Step(true).phase, 290);
        // Out: 255 - 40 f, over by frame 10 without input; nothing given yet.
        run.record = true;
        for (int f = 1; f <= 9; ++f) {
            StepResult call = run.Step();
            const std::vector<std::string> blends = Only(call.log, "SetDrawBlendMode");
            // On frame 1 the alpha is 255 - 40 = 215.
            const std::string alpha = "SetDrawBlendMode(1, " + std::to_string(255 - 40 * f) + ")";
            ASSERT_NE(std::find(blends.begin(), blends.end(), alpha), blends.end()) << f;
            ASSERT_EQ(call.phase, 290);
        }
        // Frame 10 moves to 300 without input, and the count is still unchanged at that point.
        EXPECT_EQ(run.Step().phase, 300);
        EXPECT_EQ(ItemStock::count[817], c.before);
        run.record = false;
        run.skip = true;

        run.Run(3000);
        EXPECT_EQ(run.last.result, 1);
        EXPECT_EQ(ItemStock::count[817], c.after);
        EXPECT_EQ(ItemStock::obtained[817], 1);
        // The end finishes 112 and 113 and arms 111 and 210.
        const int flags[4][2] = {{112, 2}, {113, 2}, {111, 1}, {210, 1}};
        for (const auto& f : flags) EXPECT_EQ(run.Flag(f[0]), f[1]) << f[0];
    }
}

// Every class from its start to its end, battles won: the sanitizers see all of each script.
TEST_F(Floor1Events, EveryClassRunsToItsEnd)
{
    // Reading from the other tests, the columns are the number, the parameter, the trigger, the
    // symbol, a column that is 1 only for 111 and 118 (the two that hand over to a battle), the
    // final phase, and the flags expected afterwards.
    const EndCase cases[] = {
        {100, 0, 1, 0, 0, 210, {{100, 2}}},
        {110, 0, 1, 5, 0, 310, {{110, 2}, {112, 1}, {113, 1}}},
        {111, 5, 1, 7, 1, 370, {{111, 2}}},
        {112, 0, 1, 5, 0, 410, {{112, 2}, {113, 2}, {111, 1}, {210, 1}}},
        {113, 0, 1, 5, 0, 50, {{113, 1}}},
        {114, 0, 3, 6, 0, 30, {{114, 1}}},
        {115, 0, 1, 5, 0, 180, {{115, 2}, {116, 1}}},
        {116, 0, 1, 5, 0, 50, {{116, 1}}},
        {117, 0, 1, 5, 0, 250, {{117, 2}, {419, 1}}},
        {118, 4, 1, 7, 1, 240, {{118, 2}, {215, 1}}},
    };
    for (const EndCase& c : cases) ExpectRunsToItsEnd(c);
}

// The lines of event 100 by speaker and portrait, as its entry gives them.
TEST_F(Floor1Events, Event100ShowsItsTwentyLinesWithTheirSpeakers)
{
    events->eventFlags[100] = 1;
    ScriptDriver run = Start(100);
    const int speakers[20] = {4, 3, 3, 1, 2, 2, 3, 4, 3, 2, 4, 3, 1, 2, 4, 3, 4, 3, 4, 1};
    // Twenty calls without input bring the event into phase 10 with its first line not yet shown.
    run.Run(20, ScriptDriver::Never);
    ASSERT_EQ(Running().Phase, 10);
    for (int k = 0; k < 20; ++k) {
        run.Step();
        ASSERT_EQ(Running().Speaker, speakers[k]) << k;
        // Each shown text equals the script's line for its phase, 10 + 10 k.
        EXPECT_STREQ(Running().Text, GetScriptLine(100, 10 + 10 * k));
        // A line cannot be passed before frame 8.
        for (int f = 2; f <= 7; ++f) ASSERT_EQ(run.Step(true).phase, 10 + 10 * k);
        // Frame 8 with decide moves on to the next line's phase.
        ASSERT_EQ(run.Step(true).phase, 20 + 10 * k);
    }
    // After all twenty lines the portrait slots 1, 0, 10 and 11 hold 4, 3, 1 and 2.
    EXPECT_EQ(Running().Portraits[1].Current, 4);
    EXPECT_EQ(Running().Portraits[0].Current, 3);
    EXPECT_EQ(Running().Portraits[10].Current, 1);
    EXPECT_EQ(Running().Portraits[11].Current, 2);
    // A further 100 calls without input finish the event on frame 20 of its last phase.
    run.Run(100, ScriptDriver::Never);
    EXPECT_EQ(run.last.result, 1);
    EXPECT_EQ(run.last.frame, 20);
    EXPECT_EQ(run.Flag(100), 2);
}

}  // namespace

// Floor 7's story events 700..730: every class run to its end, the plant's count of the roots
// cut (718), the battles and the records they leave, Pc30 or Pc31 by floor 5's choice (714),
// Pc12's front-row count (711), the stones given only at count 0 (716, 717), the doll glimpse
// and Pc28's three dolls (710, 721), and the plant's cell shared with its shadow (730).
#include <algorithm>
#include <cstring>

#include "Kit.h"
#include "events/EventClasses.h"
#include "events/script/ScriptRunner.h"
#include "events/script/ScriptTexts.h"
#include "events/story/0700/Story0700.h"
#include "party/CUnit.h"
#include "tests/events/story/StoryEventsFixture.h"

namespace {

using scripttest::StepResult;
using scripttest::ScriptDriver;

// Tests floor 7's story events on the base story fixture, which is moved to floor 7 after its own
// SetUp. The fixture adds a helper that sets the four flags the plant counts as roots (719, 720,
// 816, 817), and one that picks the doll draws over the dim out of a call's log. Each test seeds
// flags, items, battle counts or party levels, then drives the event with a ScriptDriver by phase,
// by frame or by skipping, and wins any battle with WinBattle. It then checks the branch taken,
// the draws, the defeat records, items and recruits. The last test uses a separate walk fixture to
// step the party onto the plant's cell.
class Floor7Events : public storytest::StoryEvents {
public:
    void SetUp() override
    {
        StoryEvents::SetUp();
        labyrinth->Floor = 7;
    }
    // Each of the four flags counts as a cut root at 2 or more, as the 718 test shows.
    void Roots(int f719, int f720, int f816, int f817)
    {
        events->eventFlags[719] = f719;
        events->eventFlags[720] = f720;
        events->eventFlags[816] = f816;
        events->eventFlags[817] = f817;
    }
    // The DrawRotaGraph calls over the dim of one call's log, each with the alpha blend set just
    // before it.
    static std::vector<std::string> DollDraws(const std::vector<std::string>& log)
    {
        std::vector<std::string> draws;
        size_t dim = 0;
        // Finds the last full-screen DrawBox, which is the dim; if there is none, dim stays 0 and
        // the whole log is searched.
        for (size_t i = 0; i < log.size(); ++i) dim = log[i].rfind("DrawBox(0, 0, 800, 600, ", 0) == 0 ? i : dim;
        for (size_t i = dim; i < log.size(); ++i) {
            if (log[i].rfind("DrawRotaGraph(", 0) != 0) continue;
            // The i > 0 test stops a draw on the log's first line from reading the line before it.
            const bool blended = i > 0 && log[i - 1].rfind("SetDrawBlendMode(1, ", 0) == 0;
            // A blended draw comes back as the blend call and the draw joined by one space, the
            // form the tests compare against.
            draws.push_back((blended ? log[i - 1] + " " : "") + log[i]);
        }
        return draws;
    }
};

TEST_F(Floor7Events, EveryClassRunsToItsEnd)
{
    // Rows follow floors 5 and 6: the event, its parameter, the last phase sixth, then the flags
    // expected afterwards. 712 arms the plant and all four roots, and 719 and 720 each end with
    // the other's flag at 0.
    const EndCase cases[] = {
        {700, 0, -1, -1, 0, 180, {{700, 2}}},
        {710, 0, -1, -1, 0, 120, {{710, 2}, {722, 1}}},
        {711, 0, -1, -1, 0, 60, {{711, 1}, {811, 0}}},
        {712, 0, -1, -1, 0, 320, {{712, 2}, {718, 1}, {719, 1}, {720, 1}, {816, 1}, {817, 1}}},
        {713, 0, -1, -1, 0, 220, {{713, 2}, {818, 1}}},
        {714, 0, -1, -1, 0, 730, {{714, 2}, {1011, 1}}},
        {715, 0, -1, -1, 0, 280, {{715, 2}}},
        {716, 25, -1, -1, 1, 160, {{716, 2}}},
        {717, 27, -1, -1, 1, 160, {{717, 2}}},
        {718, 31, -1, -1, 0, 40, {{718, 1}}},
        {719, 0, -1, -1, 0, 70, {{719, 2}, {720, 0}}},
        {720, 0, -1, -1, 0, 70, {{720, 2}, {719, 0}}},
        {721, 27, -1, -1, 1, 430, {{721, 2}}},
        {722, 0, -1, -1, 0, 90, {{722, 2}, {723, 1}}},
        {723, 0, -1, -1, 0, 180, {{723, 2}, {721, 1}}},
        {729, 0, -1, -1, 0, 80, {{729, 2}, {819, 2}}},
        {730, 124, -1, -1, 1, 20, {{730, 2}}},
    };
    for (const EndCase& c : cases) ExpectRunsToItsEnd(c);
}

// A root counts as cut at 2 or more, on either floor and in any order.
TEST_F(Floor7Events, Event718BranchesOnTheRootsCutAndOnlyTheBattleEndsIt)
{
    struct Case {
        int roots[4];
        int branch;
        int endPhase;
        int count;  // work int 0
    };
    // Flags of 0 or 1 count nothing, while 2 or 3 on any of the four count, so one root gives 1
    // and three give 3. With no root cut, branch 10 ends at 40; with any root cut, branch 500 ends
    // at 580.
    const Case cases[] = {
        {{0, 0, 0, 0}, 10, 40, 0},    {{1, 1, 1, 1}, 10, 40, 0},  {{2, 0, 0, 0}, 500, 580, 1},
        {{0, 0, 0, 3}, 500, 580, 1},  {{2, 0, 0, 2}, 500, 580, 2}, {{0, 2, 2, 2}, 500, 580, 3},
    };
    for (const Case& c : cases) {
        // For example 2002 when the first and last roots are cut.
        SCOPED_TRACE(c.roots[0] * 1000 + c.roots[1] * 100 + c.roots[2] * 10 + c.roots[3]);
        memset(events->eventFlags, 0, sizeof events->eventFlags);
        events->eventFlags[718] = 1;
        Roots(c.roots[0], c.roots[1], c.roots[2], c.roots[3]);
        ScriptDriver run = Start(718, 31);
        run.skip = true;
        std::string count;
        std::string missing;
        // The callback keeps the text shown in phases 550 and 560 once each has run a frame.
        const std::vector<int> phases = run.Run(5000, [&](int) {
            if (Running().Phase == 550 && Running().Frame > 0) count = Running().Text;
            if (Running().Phase == 560 && Running().Frame > 0) missing = Running().Text;
            return true;
        });
        ASSERT_GE(phases.size(), 2u);
        EXPECT_EQ(phases[1], c.branch);
        EXPECT_EQ(run.last.phase, c.endPhase);
        EXPECT_EQ(run.last.result, 1);
        EXPECT_EQ(Running().Work[0], c.count);
        // On both branches flag 718 stays 1 and Pc27 stays out, because without the battle the
        // event is not done.
        EXPECT_EQ(run.Flag(718), 1);
        EXPECT_EQ(roster->words[Word::recruitedFlags + 27], 0);
        if (c.branch == 500) {
            EXPECT_EQ(count, GetScriptLine(718, 550 + c.count));
            EXPECT_EQ(missing, GetScriptLine(718, 560 + c.count));
        }
    }
}

// Each battle: its enemy in slot 13 at tier 1 under its track, and on the way back the records
// of the bosses it names: the party's average level, or the rematch's fixed 100.
TEST_F(Floor7Events, EachBattleBuildsItsBossAndRecordsItOnTheWayBack)
{
    struct Case {
        int number;
        int param;
        int boss;
        int track;
        int record;
        std::vector<int> recorded;
        int recruit;
    };
    // 716 and 717 each record their own boss. 718 also records 9079 and recruits Pc27, and 721
    // records three bosses under track 220 and recruits Pc28. 730's rematch records a fixed 100.
    const Case cases[] = {
        {716, 25, 9073, 210, 14, {9073}, 0},
        {717, 27, 9074, 210, 14, {9074}, 0},
        {718, 31, 9075, 210, 14, {9075, 9079}, 27},
        {721, 27, 9076, 220, 14, {9076, 9077, 9078}, 28},
        {730, 124, 9306, 210, 100, {9306}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        memset(events->eventFlags, 0, sizeof events->eventFlags);
        events->eventFlags[c.number] = 1;
        // All four roots are cut, so 718 takes its battle branch.
        Roots(2, 2, 2, 2);
        // Defeat counts 9000 to 9399 start at 0, so each expected record can only come from the
        // event's own write.
        for (int n = 9000; n < 9400; ++n) roster->words[Word::DefeatCounts + n] = 0;
        // Levels are 1 during the battle and 13 to 16 after the win: the average 58 / 4 = 14.5 is
        // recorded as 14, so the levels are read on the way back and the fraction is dropped.
        for (int ch = 1; ch <= 4; ++ch) roster->records[ch]->level = 1;
        Recruits(4);
        ScriptDriver run = Start(c.number, c.param);
        run.skip = true;
        run.Run(5000);
        ASSERT_EQ(system->sceneState, SCENE_BATTLE);
        EXPECT_EQ(battle->savedEnemies[1], c.boss);
        EXPECT_EQ(battle->battleKind, 1);
        EXPECT_EQ(system->currentBgm, c.track);
        // The shadow's class is still to come: its slot stays empty.
        if (c.boss != 9306) {
            ASSERT_NE(battle->units[13], nullptr);
            EXPECT_EQ(battle->units[13]->unitId, c.boss);
        }
        WinBattle();
        for (int ch = 1; ch <= 4; ++ch) roster->records[ch]->level = 12 + ch;
        run.Run(5000);
        EXPECT_EQ(run.last.result, 1);
        EXPECT_EQ(run.Flag(c.number), 2);
        for (int n : c.recorded) EXPECT_EQ(roster->words[Word::DefeatCounts + n], c.record) << n;
        if (c.recruit != 0) {
            EXPECT_EQ(roster->words[Word::recruitedFlags + c.recruit], 1);
        }
    }
}

TEST_F(Floor7Events, Event730EndsOnFrame100OfItsReturnWithoutInput)
{
    events->eventFlags[730] = 1;
    ScriptDriver run = Start(730, 124);
    // Never as the input rule shows that no press is needed to reach the battle or, after it, the
    // end on frame 100.
    run.Run(200, ScriptDriver::Never);
    ASSERT_EQ(system->sceneState, SCENE_BATTLE);
    WinBattle();
    run.Run(200, ScriptDriver::Never);
    EXPECT_EQ(run.last.result, 1);
    EXPECT_EQ(run.last.frame, 100);
}

// The stones are given only while none is held; the obtained flag is left alone otherwise.
TEST_F(Floor7Events, Events716And717GiveTheirStoneOnlyAtCountZero)
{
    struct Case {
        int number;
        int param;
        int item;
        int held;
        int count;
        int obtained;
    };
    // Holding 0 gets one stone and obtained 1; holding 2 or 1 keeps that count, and obtained stays
    // 0.
    const Case cases[] = {
        {716, 25, 844, 0, 1, 1}, {716, 25, 844, 2, 2, 0}, {717, 27, 845, 0, 1, 1}, {717, 27, 845, 1, 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number * 10 + c.held);
        // Flags are not cleared between rows; each row re-arms its own event at 1.
        events->eventFlags[c.number] = 1;
        ItemStock::count[c.item] = c.held;
        ItemStock::obtained[c.item] = 0;
        ScriptDriver run = Start(c.number, c.param);
        EXPECT_EQ(RunToEnd(run), 1);
        EXPECT_EQ(ItemStock::count[c.item], c.count);
        EXPECT_EQ(ItemStock::obtained[c.item], c.obtained);
    }
}

TEST_F(Floor7Events, Event714RecruitsPc30OrPc31ByTheChoiceOfFloor5)
{
    struct Case {
        int flag513;
        int branch;
        int endPhase;
        int recruit;
        int other;
    };
    // Flag 513 at 2, floor 5's left choice, takes branch 10, ends at 310 and recruits Pc30; at 3,
    // the right choice, it takes branch 500, ends at 730 and recruits Pc31. Both set 714 to 2 and
    // arm 1011.
    for (const Case& c : {Case{2, 10, 310, 30, 31}, Case{3, 500, 730, 31, 30}}) {
        SCOPED_TRACE(c.flag513);
        memset(events->eventFlags, 0, sizeof events->eventFlags);
        events->eventFlags[714] = 1;
        events->eventFlags[513] = c.flag513;
        roster->words[Word::recruitedFlags + 30] = 0;
        roster->words[Word::recruitedFlags + 31] = 0;
        ScriptDriver run = Start(714);
        run.skip = true;
        const std::vector<int> phases = run.Run(8000);
        ASSERT_GE(phases.size(), 2u);
        // The second phase the skipping run saw is the branch taken.
        EXPECT_EQ(phases[1], c.branch);
        EXPECT_EQ(run.last.phase, c.endPhase);
        EXPECT_EQ(run.Flag(714), 2);
        EXPECT_EQ(run.Flag(1011), 1);
        EXPECT_EQ(roster->words[Word::recruitedFlags + c.recruit], 1);
        EXPECT_EQ(roster->words[Word::recruitedFlags + c.other], 0);
    }
}

TEST_F(Floor7Events, Event711NeedsTwoHundredFrontRowBattlesOfPc12)
{
    struct Case {
        int battles;
        int endPhase;
        int flag711;
        int flag811;
    };
    // 199 battles keep the short talk, which ends at 60; 200 give the long one, ending at 280 with
    // flag 2 and 811 armed.
    for (const Case& c : {Case{0, 60, 1, 0}, Case{199, 60, 1, 0}, Case{200, 280, 2, 1}}) {
        SCOPED_TRACE(c.battles);
        memset(events->eventFlags, 0, sizeof events->eventFlags);
        events->eventFlags[711] = 1;
        roster->GetRecord(12)->battleCount = c.battles;
        ScriptDriver run = Start(711);
        RunToEnd(run);
        EXPECT_EQ(run.last.phase, c.endPhase);
        EXPECT_EQ(run.Flag(711), c.flag711);
        EXPECT_EQ(run.Flag(811), c.flag811);
    }
}

// The glimpse: the doll slides from x 121 to 180 and stays; alpha 8f, then 728 - 8f from frame
// 60; on frame 90 the phase moves on by itself. The same shape in 710, 722 and 723.
TEST_F(Floor7Events, TheDollGlimpseSlidesFadesAndEndsByItself)
{
    struct Frame {
        int frame;
        int x;
        int alpha;
    };
    // x = 120 + f up to 179 on frame 59, then 180. Alpha is 8f, rising to 472 on frame 59, then
    // 728 - 8f: 248 on 60, 16 on 89 and 8 on 90.
    const Frame frames[] = {{1, 121, 8}, {32, 152, 256}, {59, 179, 472}, {60, 180, 248}, {89, 180, 16}, {90, 180, 8}};
    // The glimpse is phase 10 in 710 and 723, and phase 20 in 722.
    for (const auto& [number, glimpse] : {std::pair{710, 10}, std::pair{722, 20}, std::pair{723, 10}}) {
        SCOPED_TRACE(number);
        events->eventFlags[number] = 1;
        ScriptDriver run = Start(number);
        run.RunUntil(glimpse);
        ASSERT_EQ(Running().Phase, glimpse);
        for (const Frame& f : frames) {
            SCOPED_TRACE(f.frame);
            // The frame is set straight to the one before, so one call draws the checked frame
            // without stepping up to it.
            Running().Frame = f.frame - 1;
            run.record = true;
            const StepResult call = run.Step(true);
            run.record = false;
            const std::vector<std::string> draws = DollDraws(call.log);
            // Exactly one blended DrawRotaGraph lies over the dim.
            ASSERT_EQ(draws.size(), 1u);
            EXPECT_EQ(draws[0], "SetDrawBlendMode(1, " + std::to_string(f.alpha) + ") DrawRotaGraph(" +
                                    std::to_string(f.x) + ", 290, 1, 0, " + std::to_string(Running().Images[0]) +
                                    ", 1, 0)");
            // Decide never ends it early.
            EXPECT_EQ(call.phase, f.frame == 90 ? glimpse + 10 : glimpse);
        }
        run.record = true;
        const StepResult after = run.Step(true);
        run.record = false;
        // The first call after the glimpse no longer draws the doll.
        EXPECT_TRUE(DollDraws(after.log).empty());
    }
}

// Pc28's dolls: A slides in, B and C fade in where they stand, drawn C, B, A; none after the
// battle. Phase 300 leads to 320.
TEST_F(Floor7Events, Event721DrawsItsDollsInOrderAndSkipsPhase310)
{
    events->eventFlags[721] = 1;
    ScriptDriver run = Start(721, 27);
    run.skip = true;
    struct Case {
        int phase;
        std::vector<std::string> draws;  // at frame 10
    };
    const auto at = [&](int x, int y) {
        return "DrawRotaGraph(" + std::to_string(x) + ", " + std::to_string(y) + ", 1, 0, " +
               std::to_string(Running().Images[3]) + ", 1, 0)";
    };
    run.RunUntil(30);
    ASSERT_EQ(Running().Phase, 30);
    // At frame 10 of each phase: A fades in at 130 in phase 30 and is opaque at 180 in 40; B fades
    // in at (210, 280) in 80; C fades in at (240, 270) in 100; all three are opaque in 130, drawn
    // C, B, A.
    const Case cases[] = {
        {30, {"SetDrawBlendMode(1, 80) " + at(130, 290)}},
        {40, {at(180, 290)}},
        {80, {"SetDrawBlendMode(1, 80) " + at(210, 280), at(180, 290)}},
        {90, {at(210, 280), at(180, 290)}},
        {100, {"SetDrawBlendMode(1, 80) " + at(240, 270), at(210, 280), at(180, 290)}},
        {130, {at(240, 270), at(210, 280), at(180, 290)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.phase);
        run.RunUntil(c.phase);
        ASSERT_EQ(Running().Phase, c.phase);
        // Frame 9, so the recorded call draws frame 10.
        Running().Frame = 9;
        run.record = true;
        const StepResult call = run.Step();
        run.record = false;
        EXPECT_EQ(DollDraws(call.log), c.draws);
    }
    run.Run(5000);
    ASSERT_EQ(system->sceneState, SCENE_BATTLE);
    WinBattle();
    run.record = true;
    // The first call after the win draws no dolls.
    EXPECT_TRUE(DollDraws(run.Step().log).empty());
    run.record = false;
    run.RunUntil(300);
    ASSERT_EQ(Running().Phase, 300);
    run.skip = false;
    // From frame 8, one call with decide moves phase 300 straight to 320.
    Running().Frame = 8;
    EXPECT_EQ(run.Step(true).phase, 320);
}

using Floor7Walk = storytest::StoryWalk;

// The plant's cell holds 712, 718 and 730 in that order: with both fights armed the last one
// placed runs; once it is done, the plant.
TEST_F(Floor7Walk, OnThePlantsCellTheShadowRunsBeforeThePlant)
{
    OpenRow(49, 50, 35);
    lab->PosX = 49;
    lab->PosY = 35;
    lab->Facing = 4;  // east
    Member(0, 1, 20);
    // Three events share cell (50, 35), placed in slots 0, 1 and 2 in that order.
    Place(0, 712, 50, 35, 2);
    Place(1, 718, 50, 35, 1, 31);
    Place(2, 730, 50, 35, 1, 124);
    // One step east onto the cell starts 730 from slot 2, the last one placed.
    Step(PAD_INPUT_RIGHT);
    ASSERT_NE(ev->runningEvent, nullptr);
    EXPECT_EQ(ev->runningEvent->Number, 730);
    EXPECT_EQ(sys->triggerSlot, 2);
    // The started event is deleted and the scene, the labyrinth state and the position are put
    // back, so that the same step can be taken again.
    DeleteEvent(ev->runningEvent);
    ev->runningEvent = nullptr;
    sys->sceneState = SCENE_LABYRINTH;
    lab->LabyrinthState = 1;
    lab->PosX = 49;
    // Once 730 is marked done, the cell starts 718 instead.
    ev->eventFlags[730] = 2;
    Step(PAD_INPUT_RIGHT);
    ASSERT_NE(ev->runningEvent, nullptr);
    EXPECT_EQ(ev->runningEvent->Number, 718);
}

}  // namespace

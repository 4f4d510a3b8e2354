// Floor 1's story events 119..134: the umbrella chain and its hand-in (119..121), Pc08's
// hand-in (127), the recruit test of 131 and 132, the boss-icon lesson in its own view (133),
// the silent rematch (134), the lesson after the first battle as the labyrinth starts it (130),
// and every class run from its start to its end.
#include <algorithm>
#include <cstring>

#include "events/EventClasses.h"
#include "events/script/ScriptRunner.h"
#include "events/script/ScriptTexts.h"
#include "events/story/0100/Story0100.h"
#include "tests/events/story/StoryEventsFixture.h"
#include "tests/labyrinth/WalkTestSupport.h"

namespace {

using scripttest::StepResult;
using scripttest::Only;
using scripttest::ScriptDriver;
using storytest::Logged;
using storytest::NoticeRows;

class Floor1LaterEvents : public storytest::StoryEvents {};

// Every class from its start to its end with decide held and battles won: the branch taken
// without the items, the flags its end writes, and the phase it ends in.
TEST_F(Floor1LaterEvents, EveryClassRunsToItsEnd)
{
    const EndCase cases[] = {
        {119, 0, -1, -1, 0, 230, {{119, 2}, {120, 1}, {121, 1}, {133, 1}}},
        {120, 3, -1, -1, 1, 180, {{120, 2}, {40, 1}}},
        {121, 0, -1, -1, 0, 70, {{121, 1}}},
        {122, 0, -1, -1, 0, 120, {{122, 2}, {216, 1}}},
        {123, 0, -1, -1, 0, 130, {{123, 2}, {124, 1}}},
        {124, 0, -1, -1, 0, 200, {{124, 2}, {127, 1}}},
        {125, 0, -1, -1, 0, 300, {{125, 2}}},
        {127, 0, -1, -1, 0, 40, {{127, 1}}},
        {130, 0, -1, -1, 0, 110, {{130, 2}}},
        {131, 0, -1, -1, 0, 520, {{131, 2}, {132, 1}}},
        {132, 0, -1, -1, 0, 520, {{132, 1}}},
        {133, 0, -1, -1, 0, 210, {{133, 2}}},
        {134, 112, -1, -1, 1, 20, {{134, 2}}},
    };
    for (const EndCase& c : cases) ExpectRunsToItsEnd(c);
    EXPECT_EQ(roster->words[Word::recruitedFlags + 5], 1);  // 125
}

TEST_F(Floor1LaterEvents, Event120FightsEnemy9001AndSetsTheDamagedUmbrellaToOne)
{
    ItemStock::count[818] = 4;
    events->eventFlags[120] = 1;
    ScriptDriver run = Start(120, 3);
    run.skip = true;
    // The panel and the monster slide in and stop at frame 40.
    run.RunUntil(30);
    run.record = true;
    Running().Frame = 9;
    StepResult at10 = run.Step();
    EXPECT_TRUE(Logged(at10.log, "DrawGraph(-10, -140, " + std::to_string(Running().Images[1]) + ", 1)"));
    EXPECT_TRUE(Logged(at10.log, "DrawRotaGraph(550, 360, 1, 0, " + std::to_string(Running().Images[2]) + ", 1, 0)"));
    EXPECT_TRUE(Logged(at10.log, "SetDrawBlendMode(1, 60)"));
    Running().Frame = 44;
    StepResult at45 = run.Step();
    EXPECT_TRUE(Logged(at45.log, "DrawGraph(20, -140, " + std::to_string(Running().Images[1]) + ", 1)"));
    EXPECT_TRUE(Logged(at45.log, "DrawRotaGraph(580, 360, 1, 0, " + std::to_string(Running().Images[2]) + ", 1, 0)"));
    run.record = false;

    run.RunUntil(80);
    ASSERT_EQ(Running().Phase, 80);
    Running().Frame = 59;
    run.Step();
    ASSERT_EQ(system->sceneState, SCENE_BATTLE);
    EXPECT_EQ(system->currentBgm, 210);
    const int retry[5] = {0, 9001, 0, 0, 0};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(battle->savedEnemies[i], retry[i]);
    EXPECT_EQ(battle->battleKind, 1);

    WinBattle();
    roster->words[Word::DefeatCounts + 9001] = 1;
    for (int c = 1; c <= 4; ++c) roster->records[c]->level = 3 + c;
    run.Step();
    EXPECT_EQ(roster->words[Word::DefeatCounts + 9001], 5);  // (4 + 5 + 6 + 7) / 4
    EXPECT_STREQ(Running().Text, " ");  // the empty box stays through the fade
    run.Run(5000);
    EXPECT_EQ(run.last.result, 1);
    EXPECT_EQ(ItemStock::count[818], 1);
    EXPECT_EQ(ItemStock::obtained[818], 1);
    EXPECT_EQ(run.Flag(40), 1);
}

TEST_F(Floor1LaterEvents, Event121TalksUntilTheRepairedUmbrellaThenTakesItAndRecruitsPc07)
{
    struct Case {
        int repaired;  // item 819
        int damaged;   // item 818
        int textKey;   // the line of phase 20 shown, 0 for none
        int flag;
        int recruited;
    };
    const Case cases[] = {
        {0, 0, 20, 1, 0},
        {0, 1, 21, 1, 0},
        {0, 3, 21, 1, 0},
        {2, 0, 0, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.repaired * 10 + c.damaged);
        ItemStock::count[819] = c.repaired;
        ItemStock::obtained[819] = 0;
        ItemStock::count[818] = c.damaged;
        roster->words[Word::recruitedFlags + 7] = 0;
        events->eventFlags[121] = 1;
        ScriptDriver run = Start(121);
        run.skip = true;
        run.Run(20, ScriptDriver::Never);
        EXPECT_EQ(Running().Phase, c.repaired ? 200 : 10);
        if (c.textKey != 0) {
            run.RunUntil(20);
            run.Step();
            EXPECT_STREQ(Running().Text, GetScriptLine(121, c.textKey));
            EXPECT_EQ(Running().Speaker, 4);
        } else {
            // The banner's bar is image 6 and its plate image 4.
            run.RunUntil(340);
            for (int slot : {1, 2, 4, 6}) Running().Images[slot] = 5000 + slot;
            run.record = true;
            Running().Frame = 49;
            StepResult banner = run.Step();
            run.record = false;
            EXPECT_TRUE(Logged(banner.log, "DrawRotaGraph(400, 261, 1, 0, 5004, 1, 0)"));
            EXPECT_TRUE(Logged(banner.log, "DrawRotaGraph(400, 200, 1, 0, 5006, 1, 0)"));
        }
        run.Run(5000);
        EXPECT_EQ(run.last.result, 1);
        EXPECT_EQ(run.Flag(121), c.flag);
        EXPECT_EQ(roster->words[Word::recruitedFlags + 7], c.recruited);
        EXPECT_EQ(ItemStock::count[819], 0);
        EXPECT_EQ(ItemStock::count[818], c.damaged);
        EXPECT_EQ(ItemStock::obtained[819], 0);
    }
}

TEST_F(Floor1LaterEvents, Event127TakesThreeOfItem13AndRecruitsPc08)
{
    struct Case {
        int held;
        int left;
        int flag;
        int recruited;
    };
    for (const Case& c : {Case{3, 0, 2, 1}, Case{5, 2, 2, 1}, Case{2, 2, 1, 0}}) {
        SCOPED_TRACE(c.held);
        ItemStock::count[13] = c.held;
        roster->words[Word::recruitedFlags + 8] = 0;
        roster->Set64(Word::totalExp, 777);
        events->eventFlags[127] = 1;
        ScriptDriver run = Start(127);
        RunToEnd(run);
        EXPECT_EQ(run.last.result, 1);
        EXPECT_EQ(ItemStock::count[13], c.left);
        EXPECT_EQ(run.Flag(127), c.flag);
        EXPECT_EQ(roster->words[Word::recruitedFlags + 8], c.recruited);
        if (c.recruited) {
            EXPECT_EQ(roster->records[8]->exp, 777);
        }
    }
}

// Twelve recruits among roster numbers 0..49 are needed; 50 and above do not count.
TEST_F(Floor1LaterEvents, Events131And132RecruitPc14FromTwelveRecruits)
{
    struct Case {
        int event;
        int recruits;  // characters 1..n
        bool high;     // characters 50 and 55 recruited as well
        int endPhase;
        int flag131;
        int flag132;
        int pc14;
    };
    const Case cases[] = {
        {131, 12, false, 270, 2, 2, 1}, {131, 11, true, 520, 2, 1, 0},
        {132, 12, false, 140, 0, 2, 1}, {132, 11, true, 520, 0, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.event) + " with " + std::to_string(c.recruits));
        Recruits(c.recruits);
        if (c.high) {
            roster->words[Word::recruitedFlags + 50] = 1;
            roster->words[Word::recruitedFlags + 55] = 1;
        }
        memset(events->eventFlags, 0, sizeof events->eventFlags);
        events->eventFlags[c.event] = 1;
        if (c.event == 132) events->eventFlags[131] = 0;
        ScriptDriver run = Start(c.event);
        run.skip = true;
        run.RunUntil(c.endPhase);
        ASSERT_EQ(Running().Phase, c.endPhase);
        run.Step();
        if (c.pc14) {
            // Written on frame 1 of the end, with the recruit.
            EXPECT_EQ(run.Flag(c.event), 2);
            EXPECT_EQ(run.Flag(132), c.flag132);
            EXPECT_EQ(roster->words[Word::recruitedFlags + 14], 1);
        } else {
            EXPECT_EQ(run.Flag(c.event), 1);
        }
        run.Run(100, ScriptDriver::Never);
        EXPECT_EQ(run.last.result, 1);
        EXPECT_EQ(run.last.frame, 20);
        EXPECT_EQ(run.Flag(131), c.flag131);
        EXPECT_EQ(run.Flag(132), c.flag132);
        EXPECT_EQ(roster->words[Word::recruitedFlags + 14], c.pc14);
    }
}

TEST_F(Floor1LaterEvents, Event133DimsByPhaseBlinksItsIconAndDrawsNoMinimap)
{
    const ScriptOwnView& view = *CEvent133::Script.ownView;
    struct Case {
        int phase;
        int frame;
        int dim;
    };
    const Case cases[] = {
        {0, 3, 30},   {0, 25, 200},  {10, 5, 200}, {20, 4, 160}, {20, 30, -100}, {30, 5, 0},
        {100, 9, 0},  {170, 50, 0},  {180, 5, 200}, {190, 5, 200}, {200, 5, 200}, {210, 4, 160},
    };
    for (const Case& c : cases) EXPECT_EQ(OwnViewDim(view, c.phase, c.frame), c.dim) << c.phase << "/" << c.frame;

    labyrinth->pictures.MiniMap[0] = 4242;
    labyrinth->pictures.MiniMap[1] = 4243;
    events->eventFlags[133] = 1;
    ScriptDriver run = Start(133);
    run.record = true;
    bool minimap = false;
    const auto check = [&](const StepResult& call) {
        for (const std::string& line : call.log)
            minimap = minimap || line.find(", 4242, ") != std::string::npos || line.find(", 4243, ") != std::string::npos;
    };
    // The caption is floor 1's own name; the dim of phase 0 rises by 10 a frame.
    StepResult first = run.Step();
    check(first);
    EXPECT_TRUE(Logged(first.log, "SetDrawBlendMode(1, 10)"));
    bool captioned = false;
    for (const std::string& line : Only(first.log, "DrawFormatStringToHandle"))
        captioned = captioned || line.rfind("DrawFormatStringToHandle(8, 14, ", 0) == 0;
    EXPECT_TRUE(captioned);

    run.RunUntil(30);
    ASSERT_EQ(Running().Phase, 30);
    const std::string icon = "DrawRotaGraph(485, 36, 1, 0, " + std::to_string(Running().Images[0]) + ", 1, 0)";
    for (int f = 1; f <= 119; ++f) {
        StepResult call = run.Step(true);  // decide changes nothing here
        check(call);
        const bool shown = f < 20 || (f >= 40 && f < 60) || f >= 80;
        ASSERT_EQ(Logged(call.log, icon), shown) << f;
        ASSERT_EQ(call.phase, 30) << f;
        // No dim over the view while the icon is shown: the view's own box at 160 only.
        ASSERT_EQ(std::count_if(call.log.begin(), call.log.end(),
                                [](const std::string& l) { return l.rfind("DrawBox(0, 0, 800, 600,", 0) == 0; }),
                  1)
            << f;
    }
    EXPECT_EQ(run.Step().phase, 40);
    run.skip = true;
    run.Run(5000, [&](int) { return true; });
    EXPECT_EQ(run.last.result, 1);
    EXPECT_EQ(run.Flag(133), 2);
    EXPECT_FALSE(minimap);
    // The labyrinth's own screen does draw it, so the check can fail.
    KitTest_SetRecording(true);
    labyrinth->LabyrinthState = 1;
    labyrinth->Draw();
    bool drawn = false;
    for (const std::string& line : KitTest_TakeLog()) drawn = drawn || line.find(", 4242, ") != std::string::npos;
    KitTest_SetRecording(false);
    EXPECT_TRUE(drawn);
}

TEST_F(Floor1LaterEvents, Event134IsTheBattleAloneAndEndsOnFrame100WithoutInput)
{
    events->eventFlags[134] = 1;
    ScriptDriver run = Start(134, 112);
    EXPECT_EQ(Running().Param, 112);
    EXPECT_EQ(Running().Symbol, 7);
    run.Run(200, ScriptDriver::Never);
    ASSERT_EQ(system->sceneState, SCENE_BATTLE);
    EXPECT_EQ(run.Calls(), 20 + 60);
    EXPECT_EQ(system->currentBgm, 210);
    const int retry[5] = {0, 9301, 0, 0, 0};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(battle->savedEnemies[i], retry[i]);
    EXPECT_EQ(battle->battleKind, 1);

    WinBattle();
    for (int c = 1; c <= 4; ++c) roster->records[c]->level = 50;
    roster->words[Word::DefeatCounts + 9301] = 1;
    for (int f = 1; f <= 99; ++f) {
        StepResult call = run.Step();
        ASSERT_EQ(call.result, 0) << f;
        ASSERT_EQ(Running().DialogueOn, 0) << f;
    }
    EXPECT_EQ(roster->words[Word::DefeatCounts + 9301], 100);
    EXPECT_EQ(run.Flag(134), 1);
    StepResult end = run.Step();
    EXPECT_EQ(end.result, 1);
    EXPECT_EQ(end.phase, 20);
    EXPECT_EQ(end.frame, 100);
    EXPECT_EQ(run.Flag(134), 2);
}

TEST_F(Floor1LaterEvents, Event123SlidesItsPictureInAndOut)
{
    events->eventFlags[123] = 1;
    ScriptDriver run = Start(123);
    run.skip = true;
    struct Case {
        int phase;
        int frame;
        int x;
        int alpha;  // 0: drawn unblended
    };
    const Case cases[] = {{30, 10, -30, 60}, {30, 50, 0, 300}, {40, 5, 0, 0}, {110, 10, -10, 195}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.phase * 1000 + c.frame);
        run.RunUntil(c.phase);
        ASSERT_EQ(Running().Phase, c.phase);
        Running().Frame = c.frame - 1;
        run.record = true;
        StepResult call = run.Step();
        run.record = false;
        const std::string picture = "DrawGraph(" + std::to_string(c.x) + ", 0, " + std::to_string(Running().Images[1]) + ", 1)";
        // The picture is the last thing drawn.
        const auto at = std::find(call.log.rbegin(), call.log.rend(), picture);
        ASSERT_NE(at, call.log.rend());
        if (c.alpha != 0) {
            EXPECT_EQ(*(at + 1), "SetDrawBlendMode(1, " + std::to_string(c.alpha) + ")");
        }
    }
}

// Event 130 as the labyrinth starts it: after the first return from a battle, before any
// member at TP 0 goes home, and never again once it has ended.
class FirstBattleLesson : public walktest::WalkFixture {};

TEST_F(FirstBattleLesson, RunsAfterTheFirstReturnOnlyAndBeforeTheTpZeroMemberLeaves)
{
    memset(ItemStock::count, 0, sizeof ItemStock::count);
    SetTestEventMaker(nullptr);
    Member(0, 1, 1, 0);  // goes home once the lesson is over
    Member(1, 2);
    ev->eventFlags[130] = 0;
    lab->LabyrinthState = 5;
    sys->sceneTimer = 0;
    Frames(60);
    ASSERT_EQ(sys->sceneState, SCENE_EVENT);
    ASSERT_NE(ev->runningEvent, nullptr);
    ASSERT_EQ(ev->runningEvent->Number, 130);
    EXPECT_EQ(lab->LabyrinthState, 6);

    CEvent& lesson = *ev->runningEvent;
    ScriptDriver run(sys, &lesson);
    run.record = true;
    std::vector<int> phases = {0};
    std::vector<int> speakers;
    std::vector<int> pageRows;
    StepResult last;
    for (int i = 0; i < 3000 && last.result == 0; ++i) {
        const int phase = lesson.Phase;
        const bool page = phase >= 70 && phase <= 100;
        // Pages are read once their text is up; lines on their frame 8; nothing else is pressed.
        const bool decide = (phase >= 10 && phase <= 60 && lesson.Frame == 7) || (page && lesson.Frame == 7);
        const int frame = lesson.Frame + 1;
        last = run.Step(decide);
        if (last.frame == 1 && phase >= 10 && phase <= 60) speakers.push_back(lesson.Speaker);
        if (page && last.frame == 7) pageRows.push_back(NoticeRows(last.log));
        if (phase == 61) {
            // The black covers the box, 3 a frame, until frame 60 moves on.
            ASSERT_EQ(last.log.back(), "SetDrawBlendMode(0, 0)") << frame;
            ASSERT_TRUE(Logged(last.log, "SetDrawBlendMode(1, " + std::to_string(3 * frame) + ")"));
            ASSERT_EQ(last.phase, frame < 60 ? 61 : 70) << frame;
        }
        if (phases.back() != last.phase) phases.push_back(last.phase);
        // The member at TP 0 stays while the lesson runs.
        ASSERT_EQ(roster->words[Word::PartyFormation + 0], 1);
    }
    EXPECT_EQ(last.result, 1);
    const std::vector<int> expected = {0, 10, 20, 30, 40, 41, 50, 60, 61, 70, 80, 90, 100, 110};
    EXPECT_EQ(phases, expected);
    EXPECT_EQ(speakers, (std::vector<int>{1, 2, 3, 4, 3, 1, 2}));
    EXPECT_EQ(pageRows, (std::vector<int>{3, 4, 3, 2}));
    EXPECT_EQ(ev->eventFlags[130], 2);

    // The frame loop's hand-back, then the labyrinth lets the member at TP 0 go.
    DeleteEvent(ev->runningEvent);
    ev->runningEvent = nullptr;
    sys->sceneState = SCENE_LABYRINTH;
    sys->sceneTimer = 1;
    for (int i = 0; i < 80 && roster->words[Word::PartyFormation + 0] != 0; ++i) Frame(i % 2 ? PAD_INPUT_1 : 0);
    EXPECT_EQ(roster->words[Word::PartyFormation + 0], 0);

    // A second return starts nothing.
    roster->GetRecord(2)->tp = 5;
    lab->LabyrinthState = 5;
    sys->sceneTimer = 0;
    Frames(60);
    EXPECT_EQ(sys->sceneState, SCENE_LABYRINTH);
    EXPECT_EQ(ev->runningEvent, nullptr);
    EXPECT_EQ(lab->LabyrinthState, 1);
}

// Both armed on one cell, as floor 1 places them: the step starts 120 and then 134, and 134,
// started last, is the one that runs.
TEST_F(FirstBattleLesson, OnTheCellOf120And134TheRematchPlacedLaterRuns)
{
    static std::vector<int> made;
    made.clear();
    SetTestEventMaker([](CEventManager*, int, int, int number, int) -> CEvent* {
        made.push_back(number);
        return nullptr;
    });
    Member(0, 1);
    OpenRow(10, 11, 10);
    Place(0, 120, 11, 10, 1, 3);
    Place(1, 134, 11, 10, 1, 112);
    made.clear();
    lab->Facing = 2;
    Frame(PAD_INPUT_RIGHT);
    Frames(18);
    EXPECT_EQ(made, (std::vector<int>{120, 134}));
    ASSERT_NE(ev->runningEvent, nullptr);
    EXPECT_EQ(ev->runningEvent->Number, 134);
    EXPECT_EQ(ev->runningEvent->Param, 112);
    EXPECT_EQ(sys->triggerSlot, 1);
}

}  // namespace

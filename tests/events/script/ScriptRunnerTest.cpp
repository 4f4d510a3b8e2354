// The runner's own cases on small scripts of the test's making: the conditions, the notice
// page, the prompt, the resume forms, the fades, hooks and a phase without a row.
#include <algorithm>
#include <cstring>

#include "events/script/ScriptRunner.h"
#include "tests/events/EventWorld.h"
#include "tests/events/script/ScriptDriver.h"

namespace {

using scripttest::Only;

// Fixture that runs a script one frame at a time on the shared event. Each `Run` sets the input
// for that single call, runs the runner once and keeps the kit log in `log` for `Logged` and
// `Only` to read.
class ScriptRunner : public eventtest::EventWorld {
public:
    // All buttons are cleared first so that only decide can be held; `RunScript` advances the
    // event by one frame and its result is returned unchanged.
    int Run(const EventScript& script, bool decide = false, bool record = false)
    {
        for (int& p : system->pressed) p = 0;
        system->pressed[0] = decide ? 1 : 0;
        KitTest_SetRecording(record);
        const int result = RunScript(*event, script);
        log = KitTest_TakeLog();
        KitTest_SetRecording(false);
        return result;
    }
    template <int N>
    static EventScript Script(const ScriptRow (&rows)[N], ScriptFrame frame = FRAME_LABYRINTH)
    {
        // The constants are {1, 0, 0} and there are no pictures. The closing phases are all -1, so
        // a test's rows are the whole script.
        return {.constants = {1, 0, 0}, .frame = frame, .pictures = nullptr, .pictureCount = 0,
                .closingPhases = {-1, -1, -1}, .rows = rows, .rowCount = N};
    }
    // Matches a whole log line exactly, arguments included, not a prefix.
    bool Logged(const std::string& line) const { return std::find(log.begin(), log.end(), line) != log.end(); }
    std::vector<std::string> log;
};

TEST_F(ScriptRunner, ConditionsAreTestedInTheOrderWritten)
{
    // Sets up state so that each condition below holds or fails at its edge: two recruits among
    // 5..10, two defeated kinds among 101..110, and money beyond the 32-bit range so that the
    // 64-bit compare is exercised.
    events->eventFlags[7] = 2;
    ItemStock::count[820] = 3;
    roster->words[Word::recruitedFlags + 5] = 1;
    roster->words[Word::recruitedFlags + 6] = 1;
    roster->records[5]->battleCount = 300;
    roster->words[Word::DefeatCounts + 101] = 4;
    roster->words[Word::DefeatCounts + 103] = 100;
    roster->Set64(Word::money, 10000000000LL);
    struct Case {
        ScriptBranch branch;
        bool holds;
    };
    const Case cases[] = {
        {IfFlag(7, CMP_EQ, 2, 0), true},          {IfFlag(7, CMP_LT, 2, 0), false},
        {IfItemCount(820, CMP_GE, 3, 0), true},   {IfItemCount(820, CMP_GT, 3, 0), false},
        {IfRecruited(5, CMP_EQ, 1, 0), true},     {IfRecruited(7, CMP_NE, 0, 0), false},
        {IfRecruitedCount(5, 10, CMP_EQ, 2, 0), true},
        {IfBattleCount(5, CMP_GE, 300, 0), true}, {IfBattleCount(5, CMP_GE, 301, 0), false},
        {IfDefeatedKinds(101, 110, CMP_EQ, 2, 0), true},
        {IfMoney(CMP_GE, 10000000000LL, 0), true}, {IfMoney(CMP_GT, 10000000000LL, 0), false},
        {Otherwise(0), true},
    };
    // Streams the case's index into the message so that a failure points at its row.
    for (const Case& c : cases) EXPECT_EQ(ScriptBranchHolds(*event, c.branch), c.holds) << &c - cases;
    // `ItemStock::count` is reached through the class, not the fixture, so it is cleared here by
    // hand.
    ItemStock::count[820] = 0;

    // The first that holds wins, when the phase completes and not before.
    static constexpr ScriptBranch kBranches[] = {IfFlag(8, CMP_EQ, 1, 50), IfFlag(7, CMP_EQ, 2, 60), Otherwise(70)};
    // Flag 8 is not 1, so the first branch fails and flag 7 == 2 sends the event to 60. With
    // `Wait(0, 3)` the first two calls stay in phase 0, and only the third moves on, with the
    // frame reset to 0.
    static constexpr ScriptRow kRows[] = {Wait(0, 3).Branches(kBranches), Wait(60, 1), Wait(70, 1)};
    const EventScript script = Script(kRows);
    Run(script);
    Run(script);
    EXPECT_EQ(event->Phase, 0);
    Run(script);
    EXPECT_EQ(event->Phase, 60);
    EXPECT_EQ(event->Frame, 0);
}

TEST_F(ScriptRunner, AnOpeningNoticePageHoldsItsPanelThirtyFramesAndItsDecideToThirtySeven)
{
    static constexpr ScriptRow kRows[] = {NoticePage(0, 1, 1, 37), NoticePage(10, 0, 0, 7), Wait(20, 1)};
    // Rows come from the page table; a row-less format stands in for them here.
    ScriptRow opening = kRows[0];
    opening.format = "one@two@three";
    const ScriptRow rows[] = {opening, kRows[1], kRows[2]};
    const EventScript script = {.constants = {1, 0, 0}, .frame = FRAME_NO_DIM, .pictures = nullptr,
                                .pictureCount = 0, .closingPhases = {-1, -1, -1}, .rows = rows, .rowCount = 3};
    Run(script, true, true);
    EXPECT_TRUE(Logged("SetDrawBlendMode(1, 6)"));  // the dim rises 6 a frame
    EXPECT_TRUE(Only(log, "DrawFormatStringToHandle").empty());
    event->Frame = 31;
    // Frame 32 draws three rows from the two `@`s, 18 pixels apart (262, 280), under a full dim of
    // 100.
    Run(script, true, true);  // frame 32: two frames into the page
    EXPECT_TRUE(Logged("SetDrawBlendMode(1, 100)"));
    const std::vector<std::string> rowsDrawn = Only(log, "DrawFormatStringToHandle");
    ASSERT_EQ(rowsDrawn.size(), 3u);
    EXPECT_EQ(rowsDrawn[1].rfind("DrawFormatStringToHandle(128, 262,", 0), 0u);
    EXPECT_EQ(rowsDrawn[2].rfind("DrawFormatStringToHandle(128, 280,", 0), 0u);
    event->Frame = 36;
    // This call runs frame 37, and decide is still refused.
    Run(script, true);
    EXPECT_EQ(event->Phase, 0);
    // Frame 38 is the first on which decide moves the page on.
    Run(script, true);
    EXPECT_EQ(event->Phase, 10);

    // A following page without dim: decide from frame 8.
    Run(script, false, true);
    EXPECT_FALSE(Logged("SetDrawBlendMode(1, 180)"));
    // Frames 2 to 7 of the second page refuse decide; frame 8 takes it.
    for (int f = 2; f <= 7; ++f) Run(script, true);
    EXPECT_EQ(event->Phase, 10);
    Run(script, true);
    EXPECT_EQ(event->Phase, 20);
}

TEST_F(ScriptRunner, ThePromptTakesYesOrNoToItsPhases)
{
    static constexpr ScriptRow kRows[] = {Prompt(0, 100, 200), Wait(100, 1), Wait(200, 1)};
    const EventScript script = Script(kRows);
    struct Case {
        int cursor;
        int phase;
    };
    // The event is shared between cases, so its phase and frame are reset for each cursor; cursor
    // 0 takes the yes phase and cursor 1 the other.
    for (const Case& c : {Case{0, 100}, Case{1, 200}}) {
        event->Phase = 0;
        event->Frame = 0;
        system->yesNoCursor = c.cursor;
        // Decide held on frames 1 to 9 is ignored; the tenth call takes it.
        for (int f = 1; f <= 9; ++f) Run(script, true);
        EXPECT_EQ(event->Phase, 0);
        Run(script, true);
        EXPECT_EQ(event->Phase, c.phase);
    }
}

int EndAtOnce(CEvent& e, const ScriptRow& row)
{
    e.Work[0] = row.phase;
    return 7;
}
// Counts calls, showing that the script's view ran in place of the labyrinth.
void OwnView(CEvent& e)
{
    e.Work[1] += 1;
}

TEST_F(ScriptRunner, HooksResumeFormsFadesAndAPhaseWithoutARow)
{
    labyrinth->Floor = 1;
    roster->words[Word::DefeatCounts + 9100] = 1;
    static constexpr ScriptRow kRows[] = {
        ResumeRecord(0, 9100, 100).BlankLine(),
        ResumeNoRecord(10).EndsInside(),
        FadeRow(20, Flash(255, 0, 0, 30, 5), 2),
        HookRow(30, EndAtOnce),
    };
    EventScript script = Script(kRows);
    script.view = OwnView;

    Run(script);
    // `ResumeRecord(0, 9100, 100)` wrote 100 into defeat count 9100, which was 1 before.
    EXPECT_EQ(roster->words[Word::DefeatCounts + 9100], 100);
    EXPECT_EQ(event->DialogueOn, 1);  // the empty box stays
    EXPECT_STREQ(event->Text, " ");
    EXPECT_EQ(event->Work[1], 1);     // the own view stood in for the labyrinth

    event->Phase = 10;
    event->Frame = 0;
    events->eventFlags[300] = 1;
    int result = 0;
    int calls = 0;
    // Capped at 200 calls so that a row that never ends fails the count instead of hanging.
    while (result == 0 && calls < 200) {
        result = Run(script);
        ++calls;
    }
    EXPECT_EQ(calls, 100);
    EXPECT_EQ(result, 1);
    // The resume row raised flag 300 from 1 to 2 as it ended.
    EXPECT_EQ(events->eventFlags[300], 2);

    event->Phase = 20;
    event->Frame = 0;
    Run(script, false, true);
    EXPECT_TRUE(Logged("SetDrawBlendMode(2, 35)"));
    // The fade row lasts two frames, so the second call moves on to 30.
    Run(script);
    EXPECT_EQ(event->Phase, 30);
    EXPECT_EQ(Run(script), 7);
    EXPECT_EQ(event->Work[0], 30);

    // A phase that no row covers ends the event rather than holding the game in it.
    event->Phase = 40;
    EXPECT_EQ(Run(script), 1);
    // The script's frame decides the result: the labyrinth frame ends the event with 1, the town
    // frame with -1.
    EXPECT_EQ(Run(Script(kRows, FRAME_TOWN)), -1);
}

}  // namespace

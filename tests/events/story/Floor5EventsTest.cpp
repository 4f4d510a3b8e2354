// Floor 5's story events 510..521: every class run to its end, the barrier's frame by frame,
// the battle start and the end of the rescue (511), the one prompt of sides (513), the
// battle-count talks (512, 514) with the flash of 512, the bargain's items (510), the guardian
// rows of 516 and the silent rematch (521).
#include <algorithm>
#include <cstring>

#include "events/EventClasses.h"
#include "events/script/ScriptRunner.h"
#include "events/script/ScriptTexts.h"
#include "party/CUnit.h"
#include "tables/CRosterRecord.h"
#include "tests/events/story/StoryEventsFixture.h"

namespace {

using scripttest::StepResult;
using scripttest::Only;
using scripttest::ScriptDriver;
using storytest::DimAlpha;
using storytest::Logged;

using Floor5Events = storytest::StoryEventsOn<5>;

// Runs floor 5's story events through the shared story fixture, driving each with a ScriptDriver
// that steps the running event one frame per call, with or without decide held, and can skip idle
// frames or record each call's drawing log. Each test seeds event flags, item stock, roster words
// or the yes/no cursor, then starts an event with its parameter. It then checks phases, drawing
// calls in the logs, the battle set up on the way, and the flags, items and recruits left at the
// end. Battles are passed with WinBattle, and the script resumes after them. In the first test
// each row names the event, its start parameter and, sixth, its last phase, and ends with the
// flag/value pairs expected after the run.
TEST_F(Floor5Events, EveryClassRunsToItsEnd)
{
    const EndCase cases[] = {
        {510, 0, 1, 5, 0, 440, {{510, 2}, {1111, 1}, {1310, 1}, {1410, 1}}},
        {511, 19, 1, 7, 1, 350, {{511, 2}, {610, 1}}},
        {512, 0, 1, 5, 0, 100, {{512, 1}}},
        {513, 0, 1, 5, 0, 1000, {{513, 3}, {714, 1}}},  // the cursor starts on the right choice
        {514, 0, 1, 5, 0, 60, {{514, 1}, {611, 0}}},
        {515, 20, 1, 7, 1, 430, {{515, 2}}},
        {516, 18, 1, 7, 1, 230, {{516, 2}}},
        {517, 0, 3, 5, 0, 30, {{517, 1}}},
        {520, 0, 1, 5, 0, 250, {{520, 2}, {713, 1}}},
        {521, 120, 1, 7, 1, 20, {{521, 2}}},
    };
    for (const EndCase& c : cases) ExpectRunsToItsEnd(c);
    // The runs above leave Pc21, Pc22, Pc23 and Pc17 recruited; it is Pc17 and not Pc16 because
    // the 513 row starts on the right choice, as the sides test below shows.
    for (int c : {21, 22, 23, 17}) EXPECT_EQ(roster->words[Word::recruitedFlags + c], 1) << c;
}

// The pictures a call loaded for the event itself (the roster loads the portraits it shows).
int EventLoads(const std::vector<std::string>& log)
{
    int loads = 0;
    // Portrait files have Chara in their path and are left out, so a call that loads only
    // portraits counts 0.
    for (const std::string& line : Only(log, "LoadGraph")) loads += line.find("Chara") == std::string::npos ? 1 : 0;
    return loads;
}

// The barrier: the dim rises and falls by tens, lines need frame 8, nothing is written.
TEST_F(Floor5Events, Event517BlocksAndChangesNothing)
{
    // Flag 1 arms the event, and the last check finds it still 1.
    events->eventFlags[517] = 1;
    ScriptDriver run = Start(517);
    run.record = true;
    int loads = 0;
    for (int f = 1; f <= 20; ++f) {
        StepResult call = run.Step();
        // The dim rises 10 per call, from 10 on frame 1 to 200 on frame 20; the ASSERT stops at
        // the first frame that differs.
        ASSERT_EQ(DimAlpha(call.log), 10 * f) << f;
        loads += EventLoads(call.log);
        if (f == 1) {
            // The event's three pictures all load on the first call; since the total is still 3 at
            // the end, no later call loads more.
            EXPECT_EQ(loads, 3);
        }
    }
    // After the 20 frames of rising dim the script stands on its first line, phase 10.
    EXPECT_EQ(Running().Phase, 10);
    for (int line : {10, 20}) {
        for (int f = 1; f <= 7; ++f) {
            // Decide held on frames 1 to 7 leaves the line where it is, and the dim holds at 200;
            // the 8th call moves 10 to 20, then 20 to 30.
            StepResult call = run.Step(true);
            ASSERT_EQ(call.phase, line) << f;
            EXPECT_EQ(DimAlpha(call.log), 200);
            loads += EventLoads(call.log);
        }
        EXPECT_EQ(run.Step(true).phase, line + 10);
    }
    // The fall mirrors the rise, from 190 on frame 1 to 0 on frame 20, which is the one frame
    // whose result is 1.
    for (int f = 1; f <= 20; ++f) {
        StepResult call = run.Step();
        loads += EventLoads(call.log);
        ASSERT_EQ(DimAlpha(call.log), 200 - 10 * f) << f;
        ASSERT_EQ(call.result, f == 20 ? 1 : 0) << f;
    }
    EXPECT_EQ(loads, 3);
    EXPECT_EQ(run.Flag(517), 1);
}

// The battle start in its order, then the end: item 839 only at count 0, the flags, Pc23 with
// the party's whole experience.
TEST_F(Floor5Events, Event511FightsEnemy9050AndPc23Joins)
{
    // Runs once holding no item 839 and once holding 2, so it can see that the end gives the item
    // only at count 0.
    for (int held : {0, 2}) {
        SCOPED_TRACE(held);
        // Flags are cleared on each pass so that the first pass's end flags (511 at 2, 610 at 1)
        // cannot carry into the second.
        memset(events->eventFlags, 0, sizeof events->eventFlags);
        events->eventFlags[511] = 1;
        ItemStock::count[839] = held;
        ItemStock::obtained[839] = held != 0 ? 1 : 0;
        roster->words[Word::recruitedFlags + 23] = 0;
        // The total is above the 32-bit range, so the check on Pc23's exp shows that the whole
        // value reaches the record.
        roster->Set64(Word::totalExp, 12345678901LL);
        ScriptDriver run = Start(511, 19);
        // Skipping passes the idle frames up to phase 120, where the battle fade begins.
        run.skip = true;
        run.RunUntil(120);
        ASSERT_EQ(Running().Phase, 120);
        run.skip = false;
        run.record = true;
        for (int f = 1; f <= 59; ++f) {
            StepResult call = run.Step();
            // The fade's alpha grows by 5 a frame, from 5 on frame 1 to 295 on frame 59, while the
            // scene stays an event.
            ASSERT_TRUE(Logged(call.log, "SetDrawBlendMode(1, " + std::to_string(5 * f) + ")")) << f;
            ASSERT_EQ(system->sceneState, SCENE_EVENT);
        }
        run.record = false;
        // A nonzero timer, so the battle start can be seen resetting it to 0.
        system->sceneTimer = 77;
        // Frame 60 starts the battle: music 210, enemy 9050 alone in the second enemy slot and as
        // unit 13, kind 1, and the script waiting in phase 130.
        run.Step();
        EXPECT_EQ(system->sceneTimer, 0);
        EXPECT_EQ(system->currentBgm, 210);
        EXPECT_EQ(battle->battleBgm, 210);
        EXPECT_EQ(system->sceneState, SCENE_BATTLE);
        ASSERT_NE(battle->units[0], nullptr);
        EXPECT_EQ(battle->units[13]->unitId, 9050);
        const int enemies[5] = {0, 9050, 0, 0, 0};
        for (int i = 0; i < 5; ++i) EXPECT_EQ(battle->savedEnemies[i], enemies[i]) << i;
        EXPECT_EQ(battle->battleKind, 1);
        EXPECT_EQ(battle->savedFormation[3], 4);
        EXPECT_EQ(Running().Phase, 130);
        // After the win the script resumes from 130 and runs to its end in phase 350.
        WinBattle();
        RunToEnd(run);
        EXPECT_EQ(run.last.phase, 350);
        // At count 0 the end gives one 839; at 2 the count stays 2. Obtained is 1 in both passes:
        // the end sets it in the first, and it was preset in the second.
        EXPECT_EQ(ItemStock::count[839], held == 0 ? 1 : 2);
        EXPECT_EQ(ItemStock::obtained[839], 1);
        EXPECT_EQ(run.Flag(511), 2);
        EXPECT_EQ(run.Flag(610), 1);
        EXPECT_EQ(roster->words[Word::recruitedFlags + 23], 1);
        EXPECT_EQ(roster->GetRecord(23)->exp, 12345678901LL);
        EXPECT_EQ(roster->GetRecord(23)->skillPoints, 3);
    }
}

// The one prompt of sides: no cancel, from the cursor the last prompt left, decide from frame 10.
TEST_F(Floor5Events, Event513TakesASideByTheCursor)
{
    struct Case {
        int cursor;
        int branch;
        int endPhase;
        int flag;
        int joins;
        int stays;
    };
    // Cursor 1, the right choice, takes branch 800 and ends at 1000 with flag 3 and Pc17. Cursor 0
    // takes 400 and ends at 640 with flag 2 and Pc16. Both arm 714.
    for (const Case& c : {Case{1, 800, 1000, 3, 17, 16}, Case{0, 400, 640, 2, 16, 17}}) {
        SCOPED_TRACE(c.cursor);
        memset(events->eventFlags, 0, sizeof events->eventFlags);
        events->eventFlags[513] = 1;
        Recruits(4);
        // The prompt opens on whatever cursor the last prompt left, so setting it here picks the
        // side.
        system->yesNoCursor = c.cursor;
        ScriptDriver run = Start(513);
        run.skip = true;
        run.RunUntil(340);
        ASSERT_EQ(Running().Phase, 340);
        run.skip = false;
        // Decide and cancel held together: nothing before frame 10, and cancel never answers.
        for (int f = 1; f <= 10; ++f) {
            // All pads are cleared each frame, then decide (index 0) and cancel (index 1) are both
            // held.
            for (int& p : system->pressed) p = 0;
            system->pressed[0] = 1;
            system->pressed[1] = 1;
            Running().Update();
            // Frames 1 to 9 ignore both presses; frame 10 takes decide and jumps to the branch.
            ASSERT_EQ(Running().Phase, f < 10 ? 340 : c.branch) << f;
        }
        // Neither cancel nor the answer moved the cursor.
        EXPECT_EQ(system->yesNoCursor, c.cursor);
        RunToEnd(run);
        EXPECT_EQ(run.last.phase, c.endPhase);
        EXPECT_EQ(run.Flag(513), c.flag);
        EXPECT_EQ(run.Flag(714), 1);
        EXPECT_EQ(roster->words[Word::recruitedFlags + c.joins], 1);
        EXPECT_EQ(roster->words[Word::recruitedFlags + c.stays], 0);
    }
}

TEST_F(Floor5Events, Event513LeftOrRightFlipsTheCursorFromFrame10)
{
    events->eventFlags[513] = 1;
    system->yesNoCursor = 1;
    ScriptDriver run = Start(513);
    run.skip = true;
    run.RunUntil(340);
    run.skip = false;
    // Nine calls in phase 340 bring the prompt to frame 10, where input starts to count.
    for (int f = 1; f <= 9; ++f) run.Step();
    for (int index : {1, 7, 6}) {  // cancel, left, right
        for (int& p : system->pressed) p = 0;
        system->pressed[index] = 1;
        const int before = system->yesNoCursor;
        Running().Update();
        // Starting from cursor 1: cancel leaves 1, left makes it 0, and right makes it 1 again,
        // each flip being 1 minus the value before; no press leaves phase 340.
        EXPECT_EQ(system->yesNoCursor, index == 1 ? before : 1 - before) << index;
        EXPECT_EQ(Running().Phase, 340);
    }
    // The choices are the event's own two pictures.
    run.record = true;
    StepResult call = run.Step();
    const std::vector<std::string> turned = Only(call.log, "DrawModiGraph");
    EXPECT_TRUE(std::any_of(turned.begin(), turned.end(), [&](const std::string& l) {
        // Images[3] must appear as the picture argument of one DrawModiGraph call.
        return l.find(", " + std::to_string(Running().Images[3]) + ",") != std::string::npos;
    }));
}

TEST_F(Floor5Events, Event510TakesTheThreeKeyItemsAndArmsThreeFloors)
{
    events->eventFlags[510] = 1;
    const int items[3] = {821, 822, 823};
    // Counts of 2, 0 and 7 show that each item is emptied however many are held; 822 is left
    // unobtained to show that the obtained marks keep their values.
    const int held[3] = {2, 0, 7};
    for (int i = 0; i < 3; ++i) {
        ItemStock::count[items[i]] = held[i];
        ItemStock::obtained[items[i]] = i == 1 ? 0 : 1;
    }
    ScriptDriver run = Start(510);
    RunToEnd(run);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(ItemStock::count[items[i]], 0) << items[i];
        EXPECT_EQ(ItemStock::obtained[items[i]], i == 1 ? 0 : 1) << items[i];
    }
    // The bargain arms one event on each of three later floors.
    for (int flag : {1111, 1310, 1410}) EXPECT_EQ(run.Flag(flag), 1) << flag;
    EXPECT_EQ(run.Flag(510), 2);
}

// The front-row battle counts of Pc15 (512) and Pc12 (514) choose the talk.
TEST_F(Floor5Events, TheBattleCountTalksChooseByTheirThreshold)
{
    struct Case {
        int number;
        int character;
        int count;
        int endPhase;
        int flag;
        int arms611;
    };
    // Each event runs just below and at its threshold: Pc15 needs 120 battles for 512, and Pc12
    // needs 100 for 514. Below it, the short talk ends at 100 or 60 with flag 1; at it, the long
    // talk ends at 310 or 290 with flag 2, and 611 is armed by 514's long talk alone.
    const Case cases[] = {
        {512, 15, 119, 100, 1, 0},
        {512, 15, 120, 310, 2, 0},
        {514, 12, 99, 60, 1, 0},
        {514, 12, 100, 290, 2, 1},
    };
    for (const Case& c : cases) {
        // For example 512119 for event 512 at count 119.
        SCOPED_TRACE(c.number * 1000 + c.count);
        memset(events->eventFlags, 0, sizeof events->eventFlags);
        events->eventFlags[c.number] = 1;
        roster->GetRecord(c.character)->battleCount = c.count;
        ScriptDriver run = Start(c.number);
        RunToEnd(run);
        EXPECT_EQ(run.last.phase, c.endPhase);
        EXPECT_EQ(run.Flag(c.number), c.flag);
        EXPECT_EQ(run.Flag(611), c.arms611);
    }
}

// The flash of 512's phase 270: white light added under a yellow-green tint.
TEST_F(Floor5Events, Event512FlashesInPhase270)
{
    events->eventFlags[512] = 1;
    roster->GetRecord(15)->battleCount = 120;
    ScriptDriver run = Start(512);
    run.skip = true;
    run.RunUntil(270);
    ASSERT_EQ(Running().Phase, 270);
    run.skip = false;
    // The flash is a full-screen white box, found in the log by its exact call.
    const std::string white = "DrawBox(0, 0, 800, 600, " + std::to_string(GetColor(255, 255, 255)) + ", 1)";
    struct Case {
        int frame;
        int strength;
    };
    int f = 0;
    // Frames are counted from phase 270's first call: strength 145 on 29, peak 255 on 30, then
    // down to 23 on 59 and 0 on 60.
    for (const Case& c : {Case{29, 145}, Case{30, 255}, Case{59, 23}, Case{60, 0}}) {
        SCOPED_TRACE(c.frame);
        // Unrecorded steps up to the frame before, so only the checked frame's call is logged.
        while (f < c.frame - 1) {
            run.Step();
            ++f;
        }
        run.record = true;
        StepResult call = run.Step();
        run.record = false;
        ++f;
        const auto at = std::find(call.log.begin(), call.log.end(), white);
        ASSERT_NE(at, call.log.end());
        // The tint and the blend mode are the third and second calls before the box, so at least
        // three lines must precede it.
        ASSERT_GE(at - call.log.begin(), 3);
        EXPECT_EQ(at[-3], "SetDrawBright(160, 255, 0)");
        // Mode 2 is DxLib's additive blend, with the strength as its parameter.
        EXPECT_EQ(at[-2], "SetDrawBlendMode(2, " + std::to_string(c.strength) + ")");
    }
}

// The guardian rows: the stone slides in by itself, stays up to the battle, and the end gives
// item 841 only when none is held.
TEST_F(Floor5Events, Event516GuardianRows)
{
    for (int held : {0, 1}) {
        SCOPED_TRACE(held);
        memset(events->eventFlags, 0, sizeof events->eventFlags);
        events->eventFlags[516] = 1;
        ItemStock::count[841] = held;
        // Obtained starts at 0 in both passes, so the check can see whether the end marks it.
        ItemStock::obtained[841] = 0;
        ScriptDriver run = Start(516, 18);
        run.skip = true;
        run.RunUntil(30);
        ASSERT_EQ(Running().Phase, 30);
        run.skip = false;
        run.record = true;
        const std::string stone = std::to_string(Running().Images[3]);
        for (int f = 1; f <= 80; ++f) {
            StepResult call = run.Step(true);  // decide does nothing here
            // The stone slides one pixel a frame, from x -19 on frame 1 to 19 on frame 39, and
            // holds at 20 from frame 40.
            const int x = f < 40 ? f - 20 : 20;
            ASSERT_TRUE(Logged(call.log, "DrawGraph(" + std::to_string(x) + ", 130, " + stone + ", 1)")) << f;
            // Although decide is held on every frame, phase 30 ends by itself on frame 80.
            ASSERT_EQ(call.phase, f < 80 ? 30 : 40) << f;
        }
        // The first call of phase 40 still draws the stone at 20, so it stays up until the battle.
        StepResult held40 = run.Step();
        EXPECT_TRUE(Logged(held40.log, "DrawGraph(20, 130, " + stone + ", 1)"));
        run.record = false;
        EXPECT_EQ(RunToEnd(run), 1);
        // Holding 0 gets one 841 and sets obtained to 1; holding 1 keeps the count of 1, and
        // obtained stays 0.
        EXPECT_EQ(ItemStock::count[841], 1);
        EXPECT_EQ(ItemStock::obtained[841], held == 0 ? 1 : 0);
        EXPECT_EQ(run.Flag(516), 2);
    }
}

TEST_F(Floor5Events, Event521RecordsAHundredAndEndsOnFrame100WithoutInput)
{
    events->eventFlags[521] = 1;
    ScriptDriver run = Start(521, 120);
    // With ScriptDriver::Never as the input rule, the event reaches its battle against 9304
    // without any press.
    run.Run(200, ScriptDriver::Never);
    ASSERT_EQ(system->sceneState, SCENE_BATTLE);
    EXPECT_EQ(battle->savedEnemies[1], 9304);
    WinBattle();
    // A count of 1 beforehand shows that the end writes 100 instead of adding to it.
    roster->words[Word::DefeatCounts + 9304] = 1;
    run.Run(200, ScriptDriver::Never);
    EXPECT_EQ(run.last.result, 1);
    EXPECT_EQ(run.last.phase, 20);
    // The end comes on frame 100 of phase 20.
    EXPECT_EQ(run.last.frame, 100);
    EXPECT_EQ(roster->words[Word::DefeatCounts + 9304], 100);
    EXPECT_EQ(run.Flag(521), 2);
}

}  // namespace

// Floor 6's story events 610..620: every class run to its end, the key item and the bar over
// the notice of 610, the battle-count talk (611), item 29 of 616, the boss scene's panel under
// the battle fade (613), the guardian rows of 614 and 615, Pc26's recruit after the field boss
// (619) and the silent rematch (620).
#include <algorithm>
#include <cstring>

#include "events/EventClasses.h"
#include "events/script/ScriptRunner.h"
#include "party/CUnit.h"
#include "tables/CRosterRecord.h"
#include "tests/events/story/StoryEventsFixture.h"

namespace {

using scripttest::StepResult;
using scripttest::Only;
using scripttest::ScriptDriver;
using storytest::DimAlpha;
using storytest::Logged;

using Floor6Events = storytest::StoryEventsOn<6>;

// Covers floor 6's story events with the same story fixture and ScriptDriver as floor 5: an event
// is started with its parameter, stepped with or without decide, skipped to a phase or recorded.
// The drawing log, the battle the event sets up, and the flags, items and recruits left at the end
// are then checked. Battles are won with WinBattle, and the script resumes after them. In the
// first test each row names the event, its start parameter and, sixth, its last phase, followed by
// the flag/value pairs expected after the run.
TEST_F(Floor6Events, EveryClassRunsToItsEnd)
{
    const EndCase cases[] = {
        {610, 23, 1, 7, 1, 390, {{610, 2}}},
        {611, 0, 1, 5, 0, 60, {{611, 1}, {711, 0}}},
        {612, 0, 1, 5, 0, 100, {{612, 2}, {616, 1}}},
        {613, 40, 1, 7, 1, 580, {{613, 2}}},
        {614, 21, 1, 7, 1, 130, {{614, 2}}},
        {615, 22, 1, 7, 1, 150, {{615, 2}}},
        {616, 0, 1, 5, 0, 60, {{616, 1}, {910, 0}}},
        {619, 0, 1, 5, 0, 150, {{619, 2}}},
        {620, 122, 1, 7, 1, 20, {{620, 2}}},
    };
    for (const EndCase& c : cases) ExpectRunsToItsEnd(c);
    // The runs above leave Pc24 and Pc26 recruited.
    for (int c : {24, 26}) EXPECT_EQ(roster->words[Word::recruitedFlags + c], 1) << c;
}

// The notice of key item 840 needs frame 10, ends by itself on 20, with the banner bar above it
// in both phases; the end sets the item to exactly 1.
TEST_F(Floor6Events, Event610GivesKeyItem840AsOne)
{
    // Holding 0 and then 3 shows that the end sets the count to 1 instead of adding one.
    for (int held : {0, 3}) {
        SCOPED_TRACE(held);
        memset(events->eventFlags, 0, sizeof events->eventFlags);
        events->eventFlags[610] = 1;
        ItemStock::count[840] = held;
        ItemStock::obtained[840] = 0;
        ScriptDriver run = Start(610, 23);
        run.skip = true;
        // The skipping run stops when the battle against 9060 begins; the phases it passed must
        // not include 80.
        const std::vector<int> phases = run.Run(5000);
        EXPECT_EQ(std::count(phases.begin(), phases.end(), 80), 0);  // 70 goes on to 90
        ASSERT_EQ(system->sceneState, SCENE_BATTLE);
        EXPECT_EQ(battle->savedEnemies[1], 9060);
        WinBattle();
        run.RunUntil(310);
        ASSERT_EQ(Running().Phase, 310);
        run.skip = false;
        run.record = true;
        // The banner bar is Images[1] drawn at y -140, above the notice.
        const std::string bar = "DrawGraph(20, -140, " + std::to_string(Running().Images[1]) + ", 1)";
        // Decide held on frames 1 to 9 of phase 310 is ignored; the 10th call takes it and moves
        // to 320.
        for (int f = 1; f <= 9; ++f) {
            StepResult call = run.Step(true);
            ASSERT_EQ(call.phase, 310) << f;
            ASSERT_TRUE(Logged(call.log, bar)) << f;
        }
        EXPECT_EQ(run.Step(true).phase, 320);
        // Phase 320 needs no input: 19 calls stay in it, and the 20th moves to 330.
        for (int f = 1; f <= 20; ++f) {
            StepResult call = run.Step();
            ASSERT_TRUE(Logged(call.log, bar)) << f;
            ASSERT_EQ(call.phase, f < 20 ? 320 : 330) << f;
        }
        run.record = false;
        EXPECT_EQ(ItemStock::count[840], held);  // given only at the end
        RunToEnd(run);
        // Both passes end with count 1 and obtained 1.
        EXPECT_EQ(ItemStock::count[840], 1);
        EXPECT_EQ(ItemStock::obtained[840], 1);
        EXPECT_EQ(run.Flag(610), 2);
    }
}

TEST_F(Floor6Events, Event611And616ChooseTheirTalk)
{
    struct Case {
        int number;
        int pc12Battles;
        int item29;
        int endPhase;
        int flag;
        int arms;
        int item29After;
    };
    // 611 reads Pc12's battle count against a threshold of 150 and arms 711 on its long talk. 616
    // reads item 29 instead: none held gives the short talk, while 2 held gives the long one,
    // which takes one (2 to 1) and arms 910. Obtained stays 1 in every row.
    const Case cases[] = {
        {611, 149, 0, 60, 1, 0, 0},
        {611, 150, 0, 280, 2, 1, 0},
        {616, 0, 0, 60, 1, 0, 0},
        {616, 0, 2, 300, 2, 1, 1},
    };
    for (const Case& c : cases) {
        // For example 611150 or 616002.
        SCOPED_TRACE(c.number * 1000 + c.pc12Battles + c.item29);
        memset(events->eventFlags, 0, sizeof events->eventFlags);
        events->eventFlags[c.number] = 1;
        roster->GetRecord(12)->battleCount = c.pc12Battles;
        ItemStock::count[29] = c.item29;
        ItemStock::obtained[29] = 1;
        ScriptDriver run = Start(c.number);
        RunToEnd(run);
        EXPECT_EQ(run.last.phase, c.endPhase);
        EXPECT_EQ(run.Flag(c.number), c.flag);
        EXPECT_EQ(run.Flag(c.number == 611 ? 711 : 910), c.arms);
        EXPECT_EQ(ItemStock::count[29], c.item29After);
        EXPECT_EQ(ItemStock::obtained[29], 1);
    }
}

// The Alert panel stands at (180, 290) under the battle's fade; back from the battle Pc40
// shows in its own portrait.
TEST_F(Floor6Events, Event613DrawsThePanelUnderTheBattleFade)
{
    events->eventFlags[613] = 1;
    ScriptDriver run = Start(613, 40);
    run.skip = true;
    run.RunUntil(430);
    ASSERT_EQ(Running().Phase, 430);
    run.skip = false;
    run.record = true;
    // Images[0] is drawn at (180, 290) with scale 1 and angle 0.
    const std::string panel = "DrawRotaGraph(180, 290, 1, 0, " + std::to_string(Running().Images[0]) + ", 1, 0)";
    for (int f = 1; f <= 59; ++f) {
        StepResult call = run.Step();
        const auto at = std::find(call.log.begin(), call.log.end(), panel);
        ASSERT_NE(at, call.log.end()) << f;
        // The fade's blend call, 5 per frame, must come after the panel in the log, so the fade is
        // drawn over it.
        ASSERT_NE(std::find(at, call.log.end(), "SetDrawBlendMode(1, " + std::to_string(5 * f) + ")"), call.log.end())
            << f;
    }
    run.record = false;
    // Frame 60 starts the battle against 9061 under track 220.
    run.Step();
    ASSERT_EQ(system->sceneState, SCENE_BATTLE);
    EXPECT_EQ(battle->units[13]->unitId, 9061);
    EXPECT_EQ(system->currentBgm, 220);
    WinBattle();
    // 120 calls after the win reach the line where Pc40's portrait is up and the speaker is 103.
    for (int f = 1; f <= 120; ++f) run.Step();
    EXPECT_EQ(Running().Portraits[0].Current, 40);
    EXPECT_EQ(Running().Speaker, 103);
}

// The two guardians of this floor: the stone slides in, the battle, the notice, the item once.
TEST_F(Floor6Events, Events614And615GuardianRows)
{
    struct Case {
        int number;
        int param;
        int slide;
        int enemy;
        int notice;
        int item;
    };
    // 614 slides in during phase 20, fights 9071 and gives item 842; 615 slides in during 40,
    // fights 9072 and gives 843. The notice is phase 80 or 130, and the phases after the battle
    // must include the one that follows it.
    for (const Case& c : {Case{614, 21, 20, 9071, 80, 842}, Case{615, 22, 40, 9072, 130, 843}}) {
        for (int held : {0, 2}) {
            SCOPED_TRACE(c.number * 10 + held);
            memset(events->eventFlags, 0, sizeof events->eventFlags);
            events->eventFlags[c.number] = 1;
            ItemStock::count[c.item] = held;
            ItemStock::obtained[c.item] = 0;
            ScriptDriver run = Start(c.number, c.param);
            run.skip = true;
            run.RunUntil(c.slide);
            ASSERT_EQ(Running().Phase, c.slide);
            run.skip = false;
            run.record = true;
            const std::string stone = std::to_string(Running().Images[3]);
            // The checked frames give x -19 on 1 and 19 on 39, then 20 from 40 on; frame 80 moves
            // the phase on by itself.
            for (int f : {1, 39, 40, 80}) {
                while (Running().Frame < f - 1) run.Step(true);
                StepResult call = run.Step(true);
                const int x = f == 1 ? -19 : f == 39 ? 19 : 20;
                ASSERT_TRUE(Logged(call.log, "DrawGraph(" + std::to_string(x) + ", 130, " + stone + ", 1)")) << f;
                ASSERT_EQ(call.phase, f < 80 ? c.slide : c.slide + 10) << f;
            }
            run.record = false;
            run.skip = true;
            run.Run(5000);
            ASSERT_EQ(system->sceneState, SCENE_BATTLE);
            EXPECT_EQ(battle->savedEnemies[1], c.enemy);
            WinBattle();
            const std::vector<int> phases = run.Run(5000);
            EXPECT_NE(std::find(phases.begin(), phases.end(), c.notice + 10), phases.end());
            EXPECT_EQ(run.last.result, 1);
            // Holding 0 gets one item and obtained 1; holding 2 keeps 2, and obtained stays 0.
            EXPECT_EQ(ItemStock::count[c.item], held == 0 ? 1 : held);
            EXPECT_EQ(ItemStock::obtained[c.item], held == 0 ? 1 : 0);
            EXPECT_EQ(run.Flag(c.number), 2);
        }
    }
}

// Started by the battle's victory: the floor's music at once, the dim at 200 from the first
// call, a 100-frame opening, Pc26 on frame 1 of the end and the flag on frame 20.
TEST_F(Floor6Events, Event619RecruitsPc26AfterTheFieldBoss)
{
    // Pc26 is cleared so that the recruit on frame 1 of the end can be seen.
    roster->words[Word::recruitedFlags + 26] = 0;
    // A different track is playing, so the first call's switch to 101 is visible.
    system->PlayBgm(280);
    ScriptDriver run = Start(619);
    run.record = true;
    StepResult first = run.Step();
    EXPECT_EQ(system->currentBgm, 101);
    EXPECT_EQ(DimAlpha(first.log), 200);
    // Decide held on frames 2 to 100 does not cut the opening short; frame 100 moves phase 0 to
    // 10, and the dim stays at 200 throughout.
    for (int f = 2; f <= 100; ++f) {
        StepResult call = run.Step(true);
        ASSERT_EQ(DimAlpha(call.log), 200) << f;
        ASSERT_EQ(call.phase, f < 100 ? 0 : 10) << f;
    }
    // Phase 10 shows no dialogue for 19 frames; the 20th opens it with Pc26 speaking.
    for (int f = 1; f <= 19; ++f) run.Step();
    EXPECT_EQ(Running().DialogueOn, 0);
    run.Step();
    EXPECT_EQ(Running().DialogueOn, 1);
    EXPECT_EQ(Running().Speaker, 26);
    run.record = false;
    run.skip = true;
    run.RunUntil(150);
    ASSERT_EQ(Running().Phase, 150);
    run.skip = false;
    // Frame 1 of phase 150 sets Pc26's recruit flag while 619's flag is still 0.
    run.Step();
    EXPECT_EQ(roster->words[Word::recruitedFlags + 26], 1);
    EXPECT_EQ(run.Flag(619), 0);
    // Frames 2 to 19 return 0, and frame 20 returns 1 and writes flag 2.
    for (int f = 2; f <= 19; ++f) EXPECT_EQ(run.Step().result, 0);
    StepResult end = run.Step();
    EXPECT_EQ(end.result, 1);
    EXPECT_EQ(run.Flag(619), 2);
}

TEST_F(Floor6Events, Event620RecordsAHundredAndEndsOnFrame100WithoutInput)
{
    events->eventFlags[620] = 1;
    ScriptDriver run = Start(620, 122);
    // With ScriptDriver::Never as the input rule, the rematch reaches its battle against 9305 and,
    // after the win, ends on frame 100 with 9305's defeat count at 100.
    run.Run(200, ScriptDriver::Never);
    ASSERT_EQ(system->sceneState, SCENE_BATTLE);
    EXPECT_EQ(battle->savedEnemies[1], 9305);
    WinBattle();
    run.Run(200, ScriptDriver::Never);
    EXPECT_EQ(run.last.result, 1);
    EXPECT_EQ(run.last.frame, 100);
    EXPECT_EQ(roster->words[Word::DefeatCounts + 9305], 100);
    EXPECT_EQ(run.Flag(620), 2);
}

}  // namespace

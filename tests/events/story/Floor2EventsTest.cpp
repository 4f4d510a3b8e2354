// Floor 2's story events 200..220: every class run to its end, the hand-ins of 218 and 220,
// item 821 and the gate of 214, the ambush of 215, the level record of 212, and the own view
// of 210.
#include <algorithm>
#include <cstring>

#include "events/EventClasses.h"
#include "events/script/ScriptRunner.h"
#include "events/script/ScriptTexts.h"
#include "events/story/0200/Story0200.h"
#include "party/CUnit.h"
#include "tests/events/story/StoryEventsFixture.h"

namespace {

using scripttest::StepResult;
using scripttest::Only;
using scripttest::ScriptDriver;
using storytest::Logged;
using storytest::NoticeRows;

class Floor2Events : public storytest::StoryEvents {
public:
    void SetUp() override
    {
        StoryEvents::SetUp();
        // The floor is set after the base SetUp, so every test in this fixture starts its events
        // on floor 2.
        labyrinth->Floor = 2;
    }
};

TEST_F(Floor2Events, EveryClassRunsToItsEnd)
{
    // Each row goes to ExpectRunsToItsEnd in turn. The first number is the event started, and the
    // braced pairs at the end begin with that event's own number.
    const EndCase cases[] = {
        {200, 0, 1, -1, 0, 100, {{200, 2}}},
        {210, 0, 1, -1, 0, 350, {{210, 2}, {43, 1}}},
        {211, 0, 1, -1, 0, 150, {{211, 2}, {218, 1}}},
        {212, 8, 1, -1, 1, 270, {{212, 2}, {213, 1}}},
        {213, 0, 1, -1, 0, 210, {{213, 2}, {220, 1}, {313, 1}, {315, 1}}},
        {214, 0, 1, -1, 0, 140, {{214, 2}, {510, 0}}},
        {215, 6, 1, -1, 1, 190, {{215, 2}, {311, 1}}},
        {216, 0, 1, -1, 0, 150, {{216, 2}, {410, 1}}},
        {217, 8, 1, -1, 1, 170, {{217, 2}, {412, 1}}},
        {218, 0, 1, -1, 0, 60, {{218, 1}}},
        {219, 0, 1, -1, 0, 190, {{219, 2}}},
        {220, 0, 1, -1, 0, 60, {{220, 1}}},
    };
    for (const EndCase& c : cases) ExpectRunsToItsEnd(c);
    // This is checked once after the whole loop, so it sees the recruited word of index 9 as the
    // runs above left it; the trailing note ties it to event 210.
    EXPECT_EQ(roster->words[Word::recruitedFlags + 9], 1);  // 210
}

TEST_F(Floor2Events, Event218TakesThreeOfItem561AndRecruitsPc10)
{
    struct Case {
        int held;
        int left;
        int flag;
        int pc10;
    };
    // The hand-in takes exactly three of item 561 whenever at least three are held: 3 leaves 0 and
    // 4 leaves 1. It then sets flag 218 to 2 and Pc10's recruited word to 1. With 2 held nothing
    // is taken, the flag stays 1 and Pc10 is not recruited, yet the run still ends with result 1.
    for (const Case& c : {Case{3, 0, 2, 1}, Case{2, 2, 1, 0}, Case{4, 1, 2, 1}}) {
        SCOPED_TRACE(c.held);
        ItemStock::count[561] = c.held;
        // The recruited word is reset for each case, since an earlier case may have set it to 1.
        roster->words[Word::recruitedFlags + 10] = 0;
        // Flag 218 at 1 is the state the event is started from in every test here.
        events->eventFlags[218] = 1;
        ScriptDriver run = Start(218);
        RunToEnd(run);
        EXPECT_EQ(run.last.result, 1);
        EXPECT_EQ(ItemStock::count[561], c.left);
        EXPECT_EQ(run.Flag(218), c.flag);
        EXPECT_EQ(roster->words[Word::recruitedFlags + 10], c.pc10);
    }
}

// Three flashes of 100 - 6 (f - s) from s = 0, 40, 80 over the held picture, then 4 f - 560.
TEST_F(Floor2Events, Event218FlashesThreeTimesOverItsPicture)
{
    ItemStock::count[561] = 3;
    events->eventFlags[218] = 1;
    ScriptDriver run = Start(218);
    // Skip fast-forwards the lines so that RunUntil reaches phase 160 without stepping frame by
    // frame.
    run.skip = true;
    run.RunUntil(160);
    ASSERT_EQ(Running().Phase, 160);
    run.skip = false;
    run.record = true;
    // The picture is matched by the exact draw call, built from the handle in Images[0], so only
    // the held picture counts.
    const std::string picture = "DrawRotaGraph(180, 336, 1, 0, " + std::to_string(Running().Images[0]) + ", 1, 0)";
    for (int f = 1; f <= 200; ++f) {
        StepResult call = run.Step(true);
        int strength = -1;
        // The flash windows are frames 0..19, 40..59 and 80..99; frame 0 is never stepped here.
        // For example, f = 45 lies in the window from s = 40, so strength = 100 - 6 * 5 = 70. At f
        // = 20 no window matches, so the frame must draw no flash.
        for (int s : {0, 40, 80}) {
            if (f >= s && f <= s + 19) strength = 100 - 6 * (f - s);
        }
        // From frame 140 the fade overrides any window: f = 150 gives 4 * 150 - 560 = 40, and f =
        // 200 gives 240.
        if (f >= 140) strength = 4 * f - 560;
        // The log is searched from its end, so the last drawing of the picture is found. The
        // reverse range [rbegin, at) then holds only the calls made after it.
        const auto at = std::find(call.log.rbegin(), call.log.rend(), picture);
        ASSERT_NE(at, call.log.rend()) << f;
        const std::string flash = "SetDrawBlendMode(2, " + std::to_string(strength) + ")";
        // After the picture, the flash of the frame, or nothing.
        const bool flashed = std::find(call.log.rbegin(), at, flash) != at;
        ASSERT_EQ(flashed, strength != -1) << f;
        // The phase stays 160 for 199 steps and turns 170 on the 200th.
        ASSERT_EQ(call.phase, f < 200 ? 160 : 170) << f;
    }
}

TEST_F(Floor2Events, Event220MakesItem826FromBothItemsAndOpensTheGateWith413)
{
    struct Case {
        int item824;
        int item825;
        int flag413;
        int endPhase;
        int left824;
        int left825;
        int count826;
        int flag513;
    };
    // The item is made, and the event ends at 430, only when both 824 and 825 are held. Then
    // exactly one of each is taken (3 and 2 both drop to 0), and flag 513 follows only when flag
    // 413 is 2. If either item is missing, the run ends at 60 and nothing is taken.
    const Case cases[] = {
        {3, 2, 0, 430, 0, 0, 1, 0},
        {1, 1, 2, 430, 0, 0, 1, 1},
        {1, 0, 2, 60, 1, 0, 0, 0},
        {0, 4, 2, 60, 0, 4, 0, 0},
    };
    for (const Case& c : cases) {
        // The trace packs the case into one number: 1, 1 and 2 show as 112.
        SCOPED_TRACE(c.item824 * 100 + c.item825 * 10 + c.flag413);
        ItemStock::count[824] = c.item824;
        ItemStock::count[825] = c.item825;
        ItemStock::count[826] = 0;
        ItemStock::obtained[826] = 0;
        // All flags are cleared so that a 513 set by an earlier case cannot carry into the next
        // one.
        memset(events->eventFlags, 0, sizeof events->eventFlags);
        events->eventFlags[220] = 1;
        events->eventFlags[413] = c.flag413;
        ScriptDriver run = Start(220);
        RunToEnd(run);
        EXPECT_EQ(run.last.result, 1);
        EXPECT_EQ(run.last.phase, c.endPhase);
        EXPECT_EQ(ItemStock::count[824], c.left824);
        EXPECT_EQ(ItemStock::count[825], c.left825);
        EXPECT_EQ(ItemStock::count[826], c.count826);
        // The made item counts as obtained as well, so obtained[826] is checked against the same
        // expected count.
        EXPECT_EQ(ItemStock::obtained[826], c.count826);
        EXPECT_EQ(run.Flag(220), c.endPhase == 430 ? 2 : 1);
        EXPECT_EQ(run.Flag(513), c.flag513);
    }
}

TEST_F(Floor2Events, Event220BlacksOutAndClearsTheBoxBeforeTheItemIsMade)
{
    ItemStock::count[824] = 1;
    ItemStock::count[825] = 1;
    events->eventFlags[220] = 1;
    ScriptDriver run = Start(220);
    run.skip = true;
    run.RunUntil(330);
    ASSERT_EQ(Running().DialogueOn, 1);
    run.skip = false;
    // The box stays open through 59 decide steps at phase 330. The 60th step moves to 340 with the
    // box off and every portrait slot emptied.
    for (int f = 1; f < 60; ++f) ASSERT_EQ(run.Step(true).phase, 330) << f;
    EXPECT_EQ(Running().DialogueOn, 1);
    EXPECT_EQ(run.Step().phase, 340);
    EXPECT_EQ(Running().DialogueOn, 0);
    for (const PortraitSlot& p : Running().Portraits) EXPECT_EQ(p.Current, 0);
    // The notice names item 826 on one row.
    run.skip = true;
    run.RunUntil(370);
    run.record = true;
    StepResult page = run.Step();
    EXPECT_EQ(NoticeRows(page.log), 1);
    const std::vector<std::string> rows = Only(page.log, "DrawFormatStringToHandle");
    ASSERT_FALSE(rows.empty());
    char text[200];
    // The expected text is built the way the notice builds it, from kItemGotFormat and the name of
    // item 826, and is looked for in the last drawn string.
    FillItemName(text, sizeof text, kItemGotFormat, items->GetName(826));
    EXPECT_NE(rows.back().find(text), std::string::npos);
}

TEST_F(Floor2Events, Event214SetsItem821ToOneAndArms510OnlyWith310And416Done)
{
    struct Case {
        int flag310;
        int flag416;
        int flag510;
    };
    // Flag 510 is armed only when both 310 and 416 are at 2; each case with either at 1 leaves it
    // at 0.
    for (const Case& c : {Case{2, 2, 1}, Case{2, 1, 0}, Case{1, 2, 0}}) {
        SCOPED_TRACE(c.flag310 * 10 + c.flag416);
        memset(events->eventFlags, 0, sizeof events->eventFlags);
        events->eventFlags[214] = 1;
        events->eventFlags[310] = c.flag310;
        events->eventFlags[416] = c.flag416;
        // The count starts at 5 so the test can tell that the event sets the item to 1 rather than
        // taking one away.
        ItemStock::count[821] = 5;
        ItemStock::obtained[821] = 0;
        ScriptDriver run = Start(214);
        run.skip = true;
        // The notice page ends on decide from frame 10, not 8.
        run.RunUntil(130);
        ASSERT_EQ(Running().Phase, 130);
        run.skip = false;
        // Nine decide steps keep phase 130; the tenth moves to 140.
        for (int f = 1; f <= 9; ++f) ASSERT_EQ(run.Step(true).phase, 130) << f;
        EXPECT_EQ(run.Step(true).phase, 140);
        run.Run(100, ScriptDriver::Never);
        EXPECT_EQ(run.last.result, 1);
        EXPECT_EQ(run.Flag(214), 2);
        EXPECT_EQ(run.Flag(510), c.flag510);
        EXPECT_EQ(ItemStock::count[821], 1);
        EXPECT_EQ(ItemStock::obtained[821], 1);
    }
}

TEST_F(Floor2Events, Event215CreatesItsFiveEnemiesWithTheirTiersAndRecordsNothing)
{
    events->eventFlags[215] = 1;
    ScriptDriver run = Start(215, 6);
    run.skip = true;
    run.RunUntil(130);
    ASSERT_EQ(Running().Phase, 130);
    // Frame 59 makes the next Step the one that starts the battle.
    Running().Frame = 59;
    run.Step();
    ASSERT_EQ(system->sceneState, SCENE_BATTLE);
    EXPECT_EQ(system->currentBgm, 210);
    // The tiers show in the levels of the rows they pick: 110 at tier 1 is level 9, 106 at
    // tier 2 level 8, 103 at tier 2 level 6.
    struct Enemy {
        int id;
        int level;
    };
    // The enemies stand in unit slots 12..16 in the order of savedEnemies, with item 110 in two
    // slots and item 103 in two.
    const Enemy expected[5] = {{110, 9}, {106, 8}, {110, 9}, {103, 6}, {103, 6}};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(12 + i);
        EXPECT_EQ(battle->savedEnemies[i], expected[i].id);
        ASSERT_NE(battle->units[12 + i], nullptr);
        EXPECT_EQ(battle->units[12 + i]->unitId, expected[i].id);
        EXPECT_EQ(battle->units[12 + i]->level, expected[i].level);
    }

    WinBattle();
    // The defeat counts are preset to 2 and checked unchanged after the step, which shows this
    // ambush records no level.
    roster->words[Word::DefeatCounts + 110] = 2;
    roster->words[Word::DefeatCounts + 103] = 2;
    run.Step();
    EXPECT_EQ(roster->words[Word::DefeatCounts + 110], 2);
    EXPECT_EQ(roster->words[Word::DefeatCounts + 103], 2);
    EXPECT_STREQ(Running().Text, " ");
    run.Run(3000);
    EXPECT_EQ(run.Flag(311), 1);
}

TEST_F(Floor2Events, Event212RecordsTheAverageLevelOfItsBoss)
{
    events->eventFlags[212] = 1;
    ScriptDriver run = Start(212, 8);
    run.skip = true;
    run.Run(5000);
    ASSERT_EQ(system->sceneState, SCENE_BATTLE);
    EXPECT_EQ(system->currentBgm, 220);
    // Only slot 1 of the retry list holds an enemy, the boss 9003.
    const int retry[5] = {0, 9003, 0, 0, 0};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(battle->savedEnemies[i], retry[i]);
    EXPECT_EQ(battle->battleKind, 1);
    WinBattle();
    // The four records get levels 9..12. Their sum is 42, and 42 / 4 truncates to 10, which
    // overwrites the preset 1.
    for (int c = 1; c <= 4; ++c) roster->records[c]->level = 8 + c;
    roster->words[Word::DefeatCounts + 9003] = 1;
    run.Step();
    EXPECT_EQ(roster->words[Word::DefeatCounts + 9003], 10);  // (9 + 10 + 11 + 12) / 4
    EXPECT_EQ(Running().DialogueOn, 0);  // no box until the line of frame 120
    EXPECT_EQ(system->currentBgm, 100);
}

TEST_F(Floor2Events, Event210DimsByPhaseAndShowsItsOwnCaption)
{
    const ScriptOwnView& view = *CEvent210::Script.ownView;
    struct Case {
        int phase;
        int frame;
        int dim;
    };
    // Each row gives a phase, a frame within it and the dim OwnViewDim must return. Phase 180
    // shows the dim changing within one phase, from 50 at frame 10 to 200 at frame 50.
    const Case cases[] = {
        {0, 4, 40},   {10, 9, 200}, {120, 9, 200}, {130, 5, 150}, {140, 9, 0}, {150, 30, 0}, {170, 9, 0},
        {180, 10, 50}, {180, 50, 200}, {190, 3, 200}, {340, 3, 200}, {350, 4, 160},
    };
    for (const Case& c : cases) EXPECT_EQ(OwnViewDim(view, c.phase, c.frame), c.dim) << c.phase << "/" << c.frame;
    struct Icon {
        int phase;
        int frame;
        bool shown;
    };
    // Within phase 150 the icon is on at frames 19, 59 and 80 and off at 20 and 79, so the rows
    // pin the edges where it turns on and off.
    const Icon icons[] = {{140, 5, false}, {150, 19, true}, {150, 20, false}, {150, 59, true}, {150, 79, false},
                          {150, 80, true}, {160, 30, true}, {170, 1, true},   {180, 59, true},  {190, 1, false}};
    for (const Icon& i : icons) EXPECT_EQ(OwnViewShowsIcon(view, i.phase, i.frame), i.shown) << i.phase << "/" << i.frame;

    events->eventFlags[210] = 1;
    ScriptDriver run = Start(210);
    run.record = true;
    StepResult first = run.Step();
    bool captioned = false;
    // The caption must be drawn on the very first step of the event.
    for (const std::string& line : Only(first.log, "DrawFormatStringToHandle"))
        captioned = captioned || line.find(GetScriptCaption(210)) != std::string::npos;
    EXPECT_TRUE(captioned);
    // The portraits go when the line of 120 is passed.
    run.record = false;
    run.skip = true;
    run.RunUntil(120);
    run.skip = false;
    // Seven plain steps at 120 keep portrait 11. The eighth, with decide, passes the line.
    for (int f = 1; f <= 7; ++f) run.Step();
    EXPECT_NE(Running().Portraits[11].Current, 0);
    EXPECT_EQ(run.Step(true).phase, 130);
    for (const PortraitSlot& p : Running().Portraits) EXPECT_EQ(p.Current, 0);
    EXPECT_EQ(Running().DialogueOn, 1);  // the last line stays in the box
    run.record = true;
    // Frame 4 makes the next step draw frame 5 of phase 130, which the table above gives a dim of
    // 150.
    Running().Frame = 4;
    StepResult fading = run.Step();
    EXPECT_TRUE(Logged(fading.log, "SetDrawBlendMode(1, 150)"));
}

}  // namespace

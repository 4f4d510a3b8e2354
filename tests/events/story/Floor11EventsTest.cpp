// Floor 11's story events 1110..1145: every class run to its end, the recruit of Pc30 or Pc31
// by 513 (1110), Pc21's dowsing gated by two signed counts (1111), the joint arming of 1210
// (1112), the scene cuts and flashes of 1114, the hidden boss without a level record and its
// late seal notice (1127), the three gate groups and the orbs with the green selector.
#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "Kit.h"
#include "events/EventClasses.h"
#include "events/script/ScriptRunner.h"
#include "events/script/ScriptTexts.h"
#include "events/story/1100/Story1100.h"
#include "labyrinth/CLabyrinth.h"
#include "party/CUnit.h"
#include "tests/events/story/StoryEventsFixture.h"

namespace {

using scripttest::StepResult;
using scripttest::ScriptDriver;

class Floor11Events : public storytest::StoryEventsOn<11> {
public:
    void SetUp() override
    {
        StoryEventsOn<11>::SetUp();
        labyrinth->events = events.get();
        for (int c = 1; c <= 4; ++c) roster->records[c]->level = 10 * c;
    }
    // The gate groups as the floor-7 arrival batch arms them: every flag 1, the A gates 0.
    void ArmGateGroups()
    {
        for (int n = 1115; n <= 1126; ++n) events->eventFlags[n] = 1;
        for (int n : {1116, 1120, 1124}) events->eventFlags[n] = 0;
    }
    // The strengths of the added full-screen boxes of a colour in one call's log, in order.
    static std::vector<int> AddedBoxes(const std::vector<std::string>& log, int red, int green, int blue)
    {
        const std::string box = "DrawBox(0, 0, 800, 600, " + std::to_string(GetColor(red, green, blue)) + ", 1)";
        std::vector<int> strengths;
        // The blend, the colour, the box.
        for (size_t i = 0; i + 2 < log.size(); ++i) {
            int value = 0;
            if (sscanf(log[i].c_str(), "SetDrawBlendMode(2, %d)", &value) == 1 && log[i + 2] == box)
                strengths.push_back(value);
        }
        return strengths;
    }
    std::array<int, kEventFlags> Flags() const
    {
        std::array<int, kEventFlags> flags{};
        std::copy(events->eventFlags, events->eventFlags + kEventFlags, flags.begin());
        return flags;
    }
};

TEST_F(Floor11Events, EveryClassRunsToItsEnd)
{
    struct Case {
        EndCase end;
        int recruit;  // the character who has joined at the end (0 none)
    };
    const Case cases[] = {
        {{1110, 0, -1, -1, 0, 220, {{1110, 2}}, {{513, 2}}}, 31},
        {{1110, 0, -1, -1, 0, 610, {{1110, 2}}, {{513, 3}}}, 30},
        {{1111, 0, -1, -1, 0, 60, {{1111, 1}}}, 0},
        {{1112, 0, -1, -1, 0, 200, {{1112, 2}, {1210, 0}}}, 0},
        {{1113, 0, -1, -1, 0, 350, {{1113, 2}}}, 48},
        {{1114, 0, -1, -1, 0, 330, {{1114, 2}}}, 0},
        {{1127, 144, -1, -1, 1, 110, {{1127, 2}}}, 0},
        {{1130, 0, -1, -1, 0, 50, {{1130, 2}}}, 0},
        {{1140, 0, -1, -1, 0, 50, {{1140, 2}, {1141, 1}, {1142, 1}, {1143, 0}, {1144, 1}, {1145, 0}}}, 0},
        {{1142, 0, -1, -1, 0, 50, {{1140, 1}, {1141, 0}, {1142, 2}, {1143, 1}, {1144, 1}, {1145, 0}}}, 0},
        {{1144, 0, -1, -1, 0, 50, {{1140, 1}, {1141, 0}, {1142, 1}, {1143, 0}, {1144, 2}, {1145, 1}}}, 0},
        {{1141, 0, -1, -1, 0, 50, {{1141, 1}, {1140, 0}, {1142, 0}}}, 0},
        {{1143, 0, -1, -1, 0, 50, {{1143, 1}, {1144, 0}}}, 0},
        {{1145, 0, -1, -1, 0, 50, {{1145, 1}, {1144, 0}}}, 0},
    };
    for (const Case& c : cases) {
        Recruits(4);
        ExpectRunsToItsEnd(c.end);
        for (int character : {30, 31, 48}) {
            EXPECT_EQ(roster->words[Word::recruitedFlags + character], character == c.recruit ? 1 : 0)
                << c.end.number << " " << character;
        }
    }
}

// 513 exactly 2 (Pc16 went with the party) brings Pc31 through 10..220; anything else Pc30
// through 300..610, where 310 goes straight on to 330. A character already with the party keeps
// its record, and the flag is still closed.
TEST_F(Floor11Events, Event1110RecruitsPc31OnlyWhen513IsExactly2)
{
    struct Case {
        int flag513;
        int alreadyIn;
        int joins;
        int firstPhase;
    };
    for (const Case& c : {Case{2, 0, 31, 10}, Case{3, 0, 30, 300}, Case{0, 0, 30, 300}, Case{2, 1, 31, 10}}) {
        SCOPED_TRACE(c.flag513 * 10 + c.alreadyIn);
        events->eventFlags[1110] = 1;
        events->eventFlags[513] = c.flag513;
        Recruits(4);
        roster->Set64(Word::totalExp, 5000);
        CRosterRecord& record = *roster->GetRecord(c.joins);
        record.exp = 123;
        record.skillPoints = 9;
        roster->words[Word::recruitedFlags + c.joins] = c.alreadyIn;
        ScriptDriver run = Start(1110);
        run.skip = true;
        const std::vector<int> phases = run.Run(8000);
        ASSERT_GE(phases.size(), 3u);
        EXPECT_EQ(phases[1], c.firstPhase);
        if (c.joins == 30) {
            const auto at = std::find(phases.begin(), phases.end(), 310);
            ASSERT_NE(at, phases.end());
            EXPECT_EQ(at[1], 330);
        }
        EXPECT_EQ(run.last.phase, c.joins == 31 ? 220 : 610);
        EXPECT_EQ(run.Flag(1110), 2);
        EXPECT_EQ(roster->words[Word::recruitedFlags + 30], c.joins == 30 ? 1 : 0);
        EXPECT_EQ(roster->words[Word::recruitedFlags + 31], c.joins == 31 ? 1 : 0);
        EXPECT_EQ(record.exp, c.alreadyIn ? 123 : 5000);
        EXPECT_EQ(record.skillPoints, c.alreadyIn ? 9 : 3);
    }
}

// The scene cut: black from frame 64 to 96, the box gone from frame 70 to the newcomer's line
// on 220, the newcomer's portrait from 180, and decide read only from frame 228.
TEST_F(Floor11Events, Event1110SceneCutHidesTheBoxUntilTheNewcomerSpeaks)
{
    events->eventFlags[1110] = 1;
    events->eventFlags[513] = 2;
    ScriptDriver run = Start(1110);
    run.RunUntil(30);
    ASSERT_EQ(Running().Phase, 30);
    run.record = true;
    for (int frame = 1; frame <= 228; ++frame) {
        const StepResult call = run.Step(true);
        ASSERT_EQ(call.frame, frame == 228 ? 0 : frame) << frame;
        if (frame == 228) {
            EXPECT_EQ(call.phase, 40);
            break;
        }
        ASSERT_EQ(call.phase, 30) << frame;
        EXPECT_EQ(Running().DialogueOn, frame >= 70 && frame < 220 ? 0 : 1) << frame;
        EXPECT_EQ(Running().Portraits[0].Current, frame >= 180 ? 31 : 0) << frame;
        if (frame == 63 || frame == 64 || frame == 96 || frame == 97 || frame == 160) {
            const int alpha = frame < 80 ? 4 * frame : 640 - 4 * frame;
            EXPECT_TRUE(storytest::Logged(call.log, "SetDrawBlendMode(1, " + std::to_string(alpha) + ")")) << frame;
        }
    }
}

// The long version needs both counts, each compared signed; it finds item 846 and sets its
// count to exactly 1. The short one keeps the event armed and gives nothing.
TEST_F(Floor11Events, Event1111FindsItem846OnlyWithBothCountsReached)
{
    struct Case {
        int battles;
        int drops;
        int held;
        bool found;
    };
    const Case cases[] = {
        {239, 100, 0, false}, {240, 99, 0, false}, {240, 100, 0, true},
        {1000, -1, 0, false}, {-5, 500, 0, false}, {240, 100, 5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.battles) + ", " + std::to_string(c.drops) + ", " + std::to_string(c.held));
        events->eventFlags[1111] = 1;
        roster->GetRecord(21)->battleCount = c.battles;
        roster->words[Word::itemsDropped] = c.drops;
        ItemStock::count[846] = c.held;
        ItemStock::obtained[846] = c.held > 0 ? 1 : 0;
        ScriptDriver run = Start(1111);
        RunToEnd(run);
        EXPECT_EQ(run.last.result, 1);
        EXPECT_EQ(run.last.phase, c.found ? 350 : 60);
        EXPECT_EQ(run.Flag(1111), c.found ? 2 : 1);
        EXPECT_EQ(ItemStock::count[846], c.found ? 1 : c.held);
        EXPECT_EQ(ItemStock::obtained[846], c.found || c.held > 0 ? 1 : 0);
    }
}

// The long version opens with the short one's lines, and its notice names item 846.
TEST_F(Floor11Events, Event1111LongVersionRepeatsTheShortLinesAndNamesTheItem)
{
    events->eventFlags[1111] = 1;
    roster->GetRecord(21)->battleCount = 240;
    roster->words[Word::itemsDropped] = 100;
    ScriptDriver run = Start(1111);
    const std::pair<int, int> repeats[] = {{210, 10}, {220, 20}, {230, 30}, {240, 40}};
    for (const auto& [after, shortPhase] : repeats) {
        run.RunUntil(after);
        ASSERT_EQ(Running().Phase, after);
        EXPECT_STREQ(Running().Text, GetScriptLine(1111, shortPhase)) << shortPhase;
    }
    run.RunUntil(300);
    ASSERT_EQ(Running().Phase, 300);
    run.record = true;
    const StepResult first = run.Step();
    char expected[200];
    FillItemName(expected, sizeof expected, kItemGotFormat, items->GetName(846));
    std::vector<std::string> notice;
    for (const auto& [y, text] : Rows(first.log)) {
        if (y == 264) notice.push_back(text);
    }
    EXPECT_EQ(notice, std::vector<std::string>{expected});
    EXPECT_EQ(storytest::NoticeRows(first.log), 1);
}

// Whichever of 1018 and 1112 ends last arms 1210, and only with 1018, 1020 and 1112 all exactly 2.
TEST_F(Floor11Events, Event1112Arms1210OnlyWith1018And1020Done)
{
    struct Case {
        int flag1018;
        int flag1020;
        int armed;
    };
    for (const Case& c : {Case{2, 2, 1}, Case{1, 2, 0}, Case{2, 1, 0}, Case{3, 2, 0}, Case{2, 0, 0}}) {
        SCOPED_TRACE(c.flag1018 * 10 + c.flag1020);
        events->eventFlags[1112] = 1;
        events->eventFlags[1210] = 0;
        events->eventFlags[1018] = c.flag1018;
        events->eventFlags[1020] = c.flag1020;
        ScriptDriver run = Start(1112);
        RunToEnd(run);
        EXPECT_EQ(run.Flag(1112), 2);
        EXPECT_EQ(run.Flag(1210), c.armed);
        EXPECT_EQ(run.Flag(1018), c.flag1018);
    }
}

// 40 goes straight to 60; the first cut holds decide off until frame 240, hides the box from
// frame 70 to 220, and lights the far side from frame 230 at 128; the hit covers the screen in
// magenta for nine frames, then fades in added light.
TEST_F(Floor11Events, Event1114CutsAndFlashes)
{
    events->eventFlags[1114] = 1;
    ScriptDriver run = Start(1114);
    run.RunUntil(40);
    const StepResult leaving40 = [&] {
        StepResult c;
        for (int i = 0; i < 20 && Running().Phase == 40; ++i) c = run.Step(true);
        return c;
    }();
    EXPECT_EQ(leaving40.phase, 60);

    run.record = true;
    for (int frame = 1; frame <= 240; ++frame) {
        const StepResult call = run.Step(true);
        if (frame == 240) {
            EXPECT_EQ(call.phase, 70);
            break;
        }
        ASSERT_EQ(call.phase, 60) << frame;
        EXPECT_EQ(Running().DialogueOn, frame >= 70 && frame < 220 ? 0 : 1) << frame;
        const std::vector<int> white = AddedBoxes(call.log, 255, 255, 255);
        if (frame < 230) {
            EXPECT_TRUE(white.empty()) << frame;
        }
        if (frame == 230) {
            EXPECT_EQ(white, std::vector<int>{128});
        }
        if (frame == 239) {
            EXPECT_EQ(white, std::vector<int>{20});
        }
    }
    EXPECT_EQ(Running().Portraits[10].Current, 45);

    run.record = false;
    run.RunUntil(100);
    ASSERT_EQ(Running().Phase, 100);
    run.record = true;
    const std::string magenta = "DrawBox(0, 0, 800, 600, " + std::to_string(GetColor(255, 0, 255)) + ", 1)";
    for (int frame = 1; frame <= 12; ++frame) {
        const StepResult call = run.Step();
        const auto box = std::find(call.log.begin(), call.log.end(), magenta);
        ASSERT_NE(box, call.log.end()) << frame;
        ASSERT_GE(box - call.log.begin(), 2);
        const std::string expected = frame < 10 ? "SetDrawBlendMode(1, 255)"
                                                : "SetDrawBlendMode(2, " + std::to_string(300 - 10 * frame) + ")";
        EXPECT_EQ(box[-2], expected) << frame;
    }
}

class Event1127 : public Floor11Events {
public:
    ScriptDriver ToTheBattle()
    {
        events->eventFlags[1127] = 1;
        ScriptDriver run = Start(1127, 144);
        run.skip = true;
        run.Run(5000);
        return run;
    }
};

// The hidden boss: track 251 for the battle and its retry, 9352 alone in slot 13, kind 1; the
// return writes no level record, and the end gives no item.
TEST_F(Event1127, FightsTheHiddenBossAndLeavesItsCountAsTheBattleLeftIt)
{
    ScriptDriver run = ToTheBattle();
    ASSERT_EQ(system->sceneState, SCENE_BATTLE);
    EXPECT_EQ(Running().Phase, 70);
    EXPECT_EQ(system->currentBgm, 251);
    EXPECT_EQ(battle->battleBgm, 251);
    EXPECT_EQ(battle->battleKind, 1);
    // Slot 13 stays empty while the boss has no class of its own; the retry copy names it.
    if (battle->units[13] != nullptr) {
        EXPECT_EQ(battle->units[13]->unitId, 9352);
    }
    EXPECT_EQ(battle->savedEnemies[1], 9352);
    EXPECT_EQ(battle->savedFormation[3], 4);

    roster->words[Word::DefeatCounts + 9352] = 3;
    WinBattle();
    run.skip = false;
    run.record = true;
    for (int frame = 1; frame <= 128; ++frame) {
        const StepResult call = run.Step(true);
        if (frame <= 29) {
            EXPECT_GE(storytest::DimAlpha(call.log), 255) << frame;
        }
        if (frame == 128) {
            EXPECT_EQ(call.phase, 80);
            break;
        }
        ASSERT_EQ(call.phase, 70) << frame;
    }
    EXPECT_EQ(roster->words[Word::DefeatCounts + 9352], 3);
    RunToEnd(run);
    EXPECT_EQ(run.last.phase, 110);
    EXPECT_EQ(run.Flag(1127), 2);
    EXPECT_EQ(roster->words[Word::DefeatCounts + 9352], 3);
    EXPECT_TRUE(std::all_of(std::begin(ItemStock::count), std::end(ItemStock::count), [](auto n) { return n == 0; }));
}

// The seal notice: the portraits go on frame 20 while the last line stays; the strip and its two
// lines come in from frame 61 (rising 50 a frame) at y 264 and 282; decide is read from frame 80.
TEST_F(Event1127, TheSealNoticeComesLateWithTwoLines)
{
    ScriptDriver run = ToTheBattle();
    WinBattle();
    run.RunUntil(100);
    ASSERT_EQ(Running().Phase, 100);
    const std::string lastLine = Running().Text;
    run.skip = false;
    run.record = true;
    for (int frame = 1; frame <= 80; ++frame) {
        const StepResult call = run.Step(true);
        if (frame == 80) {
            EXPECT_EQ(call.phase, 110);
            break;
        }
        ASSERT_EQ(call.phase, 100) << frame;
        EXPECT_EQ(Running().Portraits[10].Current, frame < 20 ? 1 : 0) << frame;
        EXPECT_EQ(Running().Portraits[11].Current, frame < 20 ? 2 : 0) << frame;
        EXPECT_EQ(Running().DialogueOn, 1);
        const auto rows = Rows(call.log);
        if (frame < 60) {
            EXPECT_EQ(storytest::NoticeRows(call.log), 0) << frame;
            continue;
        }
        EXPECT_TRUE(storytest::Logged(call.log, "SetDrawBlendMode(1, " + std::to_string(50 * frame - 3000) + ")"))
            << frame;
        ASSERT_EQ(storytest::NoticeRows(call.log), 2) << frame;
        std::vector<std::pair<int, std::string>> notice;
        for (const auto& row : rows) {
            if (row.first == 264 || row.first == 282) notice.push_back(row);
        }
        ASSERT_EQ(notice.size(), 2u);
        EXPECT_EQ(notice[0].second, GetScriptLine(1127, 101));
        EXPECT_EQ(notice[1].second, GetScriptLine(1127, 102));
    }
    EXPECT_EQ(std::string(Running().Text), lastLine);
}

// The three colour groups: the switches, gates and markers keep their kinds, and a switch swaps
// only its own pair, in 61 calls without input; a marker ends on its first call.
TEST_F(Floor11Events, EachSwitchSwapsOnlyItsOwnGroupIn61Calls)
{
    struct Kinds {
        int number;
        int trigger;
        int symbol;
    };
    const Kinds kinds[] = {
        {1115, 3, 56}, {1116, 3, 57}, {1117, 3, 57}, {1118, 0, 58}, {1119, 3, 53}, {1120, 3, 54},
        {1121, 3, 54}, {1122, 0, 55}, {1123, 3, 50}, {1124, 3, 51}, {1125, 3, 51}, {1126, 0, 52},
    };
    for (const Kinds& k : kinds) {
        CEvent* made = CreateEvent(events.get(), k.number, 3, 4, 0);
        ASSERT_NE(made, nullptr) << k.number;
        EXPECT_EQ(made->Trigger, k.trigger) << k.number;
        EXPECT_EQ(made->Symbol, k.symbol) << k.number;
        DeleteEvent(made);
    }

    struct Group {
        int switchNumber;
        int a;
        int b;
        int marker;
    };
    const Group groups[] = {{1115, 1116, 1117, 1118}, {1119, 1120, 1121, 1122}, {1123, 1124, 1125, 1126}};
    for (const Group& used : groups) {
        SCOPED_TRACE(used.switchNumber);
        ArmGateGroups();
        for (int use = 1; use <= 2; ++use) {
            ScriptDriver run = Start(used.switchNumber);
            for (int call = 1; call <= 60; ++call) ASSERT_EQ(run.Step(call % 2 == 0).result, 0) << call;
            EXPECT_EQ(run.Step().result, 1);
            for (const Group& g : groups) {
                const bool swapped = &g == &used && use == 1;
                EXPECT_EQ(run.Flag(g.a), swapped ? 1 : 0) << g.a;
                EXPECT_EQ(run.Flag(g.b), swapped ? 0 : 1) << g.b;
                EXPECT_EQ(run.Flag(g.switchNumber), 1);
            }
        }
        ScriptDriver marker = Start(used.marker);
        EXPECT_EQ(marker.Step().result, 1);
    }
}

// A sealed passage shows the one gate line and lets decide end it from frame 8; it stays sealed.
TEST_F(Floor11Events, ASealedPassageShowsItsLineAndStaysSealed)
{
    ArmGateGroups();
    ScriptDriver run = Start(1117);
    for (int frame = 1; frame <= 7; ++frame) ASSERT_EQ(run.Step(true).result, 0) << frame;
    EXPECT_STREQ(Running().Text, GetScriptLine(kGateLineEvent, 0));
    EXPECT_EQ(Running().Speaker, 0);
    EXPECT_EQ(run.Step(true).result, 1);
    EXPECT_EQ(run.Flag(1117), 1);
    EXPECT_EQ(run.Flag(1116), 0);
}

// The selector: each touch writes the six flags of its row, so one orb at most stays spent; the
// cyan orb changes only its own flag; an inert orb changes nothing.
TEST_F(Floor11Events, OrbTouchesWriteTheirRowsAndNothingElse)
{
    for (int n : {1130, 1140, 1142, 1144}) events->eventFlags[n] = 1;
    events->eventFlags[1019] = 2;  // an unrelated flag, to see that nothing else moves
    struct Touch {
        int number;
        std::array<int, 6> green;  // 1140..1145 afterwards
        int flag1130;
    };
    const Touch touches[] = {
        {1140, {2, 1, 1, 0, 1, 0}, 1}, {1144, {1, 0, 1, 0, 2, 1}, 1}, {1141, {1, 0, 1, 0, 2, 1}, 1},
        {1142, {1, 0, 2, 1, 1, 0}, 1}, {1143, {1, 0, 2, 1, 1, 0}, 1}, {1145, {1, 0, 2, 1, 1, 0}, 1},
        {1130, {1, 0, 2, 1, 1, 0}, 2},
    };
    for (const Touch& t : touches) {
        SCOPED_TRACE(t.number);
        std::array<int, kEventFlags> expected = Flags();
        for (int i = 0; i < 6; ++i) expected[1140 + i] = t.green[i];
        expected[1130] = t.flag1130;
        ScriptDriver run = Start(t.number);
        RunToEnd(run);
        EXPECT_EQ(run.last.result, 1);
        EXPECT_TRUE(Flags() == expected);
        for (int i = 0; i < 6; ++i) EXPECT_EQ(run.Flag(1140 + i), t.green[i]) << 1140 + i;
    }
}

// An active orb's white rises 2 a frame, is full on 60 and falls 5 a frame; its line and the
// box come on frame 120, and decide is read from frame 128. An inert orb has no flash.
TEST_F(Floor11Events, AnActiveOrbVanishesBeforeItsLine)
{
    events->eventFlags[1142] = 1;
    ScriptDriver run = Start(1142);
    run.RunUntil(10);
    run.record = true;
    for (int frame = 1; frame <= 128; ++frame) {
        const StepResult call = run.Step(true);
        if (frame == 128) {
            EXPECT_EQ(call.phase, 20);
            break;
        }
        ASSERT_EQ(call.phase, 10) << frame;
        const std::vector<int> white = AddedBoxes(call.log, 255, 255, 255);
        const int expected = frame < 60 ? 2 * frame : 555 - 5 * frame;
        if (frame < 120) {
            EXPECT_EQ(white, std::vector<int>{expected}) << frame;
        } else {
            EXPECT_TRUE(white.empty()) << frame;
        }
        EXPECT_EQ(Running().DialogueOn, frame >= 120 ? 1 : 0) << frame;
    }
    EXPECT_STREQ(Running().Text, GetScriptLine(1140, 10));
    EXPECT_EQ(Running().Speaker, -1);

    events->eventFlags[1143] = 0;
    ScriptDriver inert = Start(1143);
    inert.RunUntil(10);
    inert.record = true;
    const StepResult first = inert.Step();
    EXPECT_TRUE(AddedBoxes(first.log, 255, 255, 255).empty());
    EXPECT_STREQ(Running().Text, GetScriptLine(1141, 10));
}

}  // namespace

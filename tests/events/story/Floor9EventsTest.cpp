// Floor 9's events 910..933: every class run to its end, Pc34's drink (910, 911), the meetings'
// branch on each other (912, 915), the boss scene with its guest fighters (913), the wards and the
// guardian (914, 921..924), the plant blockers and their roots, the gate switch group and the
// hidden boss's item and notices (933).
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "Kit.h"
#include "battle/CBattleManager.h"
#include "battle/Factories.h"
#include "events/EventClasses.h"
#include "events/script/ScriptRunner.h"
#include "events/script/ScriptTexts.h"
#include "events/story/0900/Story0900.h"
#include "labyrinth/CLabyrinth.h"
#include "party/CUnit.h"
#include "tables/CItemDatabase.h"
#include "tables/CRosterRecord.h"
#include "tests/events/story/StoryEventsFixture.h"

namespace {

using scripttest::StepResult;
using scripttest::ScriptDriver;

// The enemies the events create, in order, each a plain unit.
struct MadeEnemy {
    int slot;
    int number;
    int tier;
    bool operator==(const MadeEnemy&) const = default;
};
std::vector<MadeEnemy> g_made;
CUnit* RecordEnemy(CBattleManager*, int number, int slot, int tier)
{
    g_made.push_back({slot, number, tier});
    CUnit* unit = new CUnit();
    unit->side = 1;
    unit->unitId = number;
    unit->slot = slot;
    unit->level = tier;
    return unit;
}

class Floor9Events : public storytest::StoryEvents {
public:
    void SetUp() override
    {
        StoryEvents::SetUp();
        labyrinth->Floor = 9;
        labyrinth->events = events.get();
        g_made.clear();
        SetTestEnemyMaker(RecordEnemy);
    }
    void TearDown() override
    {
        SetTestEnemyMaker(nullptr);
        for (CEvent*& placed : events->placedEvents) {
            DeleteEvent(placed);
            placed = nullptr;
        }
        StoryEvents::TearDown();
    }
    int Flag(int n) const { return events->eventFlags[n]; }
    // The strengths of the additive full-screen boxes in one call's log, in order.
    static std::vector<int> AddedBoxes(const std::vector<std::string>& log)
    {
        std::vector<int> strengths;
        for (size_t i = 0; i + 2 < log.size(); ++i) {
            int value = 0;
            if (sscanf(log[i].c_str(), "SetDrawBlendMode(2, %d)", &value) != 1) continue;
            if (log[i + 2].rfind("DrawBox(0, 0, 800, 600, ", 0) == 0) strengths.push_back(value);
        }
        return strengths;
    }
    // One call at the given frame of the current phase, its log recorded.
    static StepResult StepAt(ScriptDriver& run, CEvent& event, int frame, bool decide = false)
    {
        event.Frame = frame - 1;
        run.record = true;
        StepResult call = run.Step(decide);
        run.record = false;
        return call;
    }
};

TEST_F(Floor9Events, EveryClassRunsToItsEnd)
{
    const EndCase cases[] = {
        {910, 0, -1, -1, 0, 100, {{910, 2}, {911, 1}}},
        {911, 0, -1, -1, 0, 100, {{911, 1}}},  // no item 30: the meeting again
        {912, 0, -1, -1, 0, 630, {{912, 2}, {915, 0}}},
        {913, 36, -1, -1, 2, 900, {{913, 2}}},
        {914, 0, -1, -1, 0, 160, {{914, 2}, {921, 1}, {922, 1}, {923, 1}, {924, 1}}},
        {915, 0, -1, -1, 0, 570, {{915, 2}, {912, 0}}},
        {917, 0, -1, -1, 0, 80, {{917, 1}}},
        {918, 0, -1, -1, 0, 70, {{918, 2}, {917, 2}}, {{917, 1}}},
        {919, 0, -1, -1, 0, 80, {{919, 1}}},
        {920, 0, -1, -1, 0, 70, {{920, 2}, {919, 2}}, {{919, 1}}},
        {921, 0, -1, -1, 0, 70, {{921, 2}}},
        {922, 0, -1, -1, 0, 70, {{922, 2}}},
        {923, 0, -1, -1, 0, 70, {{923, 2}}},
        {924, 34, -1, -1, 1, 560, {{924, 2}, {921, 2}, {922, 2}, {923, 2}}},
        {925, 0, -1, -1, 0, 80, {{925, 1}}},
        {926, 0, -1, -1, 0, 70, {{926, 2}, {925, 2}}, {{925, 1}}},
        {929, 0, -1, -1, 0, 20, {{929, 1}, {930, 1}, {931, 0}}},
        {930, 0, -1, -1, 0, 0, {{930, 1}}},
        {932, 0, -1, -1, 0, 0, {{932, 1}}},
        {933, 128, -1, -1, 1, 140, {{933, 2}}},
    };
    // The gate switch group stays armed under every class.
    for (EndCase c : cases) {
        c.before.insert(c.before.end(), {{929, 1}, {931, 1}, {932, 1}});
        ExpectRunsToItsEnd(c);
    }
}

// The second battle: the guests who are not companions take slots 0 and 1 at level 56 with every
// further raise at 100 and full HP, MP and TP; a recruited one leaves the formation's member (or
// the empty slot). Won or lost, the scene goes on, the two records stay as they were, and 9094's
// entry keeps the level written after the first battle.
TEST_F(Floor9Events, Event913FightsItsSecondBattleWithTheGuestsInTheFrontRow)
{
    struct Case {
        int recruited46;
        int formationSecond;  // the character in formation slot 1
        int slot1;            // who stands in battle slot 1 (0: empty)
    };
    for (const Case& c : {Case{0, 2, 46}, Case{1, 2, 2}, Case{1, 0, 0}}) {
        SCOPED_TRACE(c.recruited46 * 10 + c.formationSecond);
        memset(events->eventFlags, 0, sizeof events->eventFlags);
        events->eventFlags[913] = 1;
        Recruits(4);
        roster->words[Word::recruitedFlags + 46] = c.recruited46;
        roster->words[Word::PartyFormation + 1] = c.formationSecond;
        for (int ch : {45, 46}) {
            CRosterRecord* r = roster->GetRecord(ch);
            r->level = 3;
            for (int32_t& raises : r->extraRaises) raises = 0;
            r->RecomputeStats(1);
        }
        const CRosterRecord before45 = *roster->GetRecord(45);
        const CRosterRecord before46 = *roster->GetRecord(46);
        for (int ch = 1; ch <= 4; ++ch) roster->GetRecord(ch)->level = 10;
        g_made.clear();

        ScriptDriver run = Start(913, 36);
        run.skip = true;
        run.Run(8000);
        ASSERT_EQ(system->sceneState, SCENE_BATTLE);
        EXPECT_EQ(Running().Phase, 210);
        EXPECT_EQ(g_made, (std::vector<MadeEnemy>{{13, 9094, 1}}));
        EXPECT_EQ(battle->battleKind, 1);
        WinBattle();
        for (int ch = 1; ch <= 4; ++ch) roster->GetRecord(ch)->level = 20 + ch;
        const int average = roster->GetAverageLevel();

        run.Run(8000);
        ASSERT_EQ(system->sceneState, SCENE_BATTLE);
        EXPECT_EQ(Running().Phase, 410);
        EXPECT_EQ(roster->words[Word::DefeatCounts + 9094], average);
        EXPECT_EQ(g_made, (std::vector<MadeEnemy>{{13, 9094, 1}, {13, 9094, 2}}));
        EXPECT_EQ(battle->battleKind, 4);
        EXPECT_EQ(battle->savedEnemies[1], 9094);
        EXPECT_EQ(battle->battleBgm, 220);
        EXPECT_EQ(system->currentBgm, 220);
        CRosterRecord raised = before45;
        raised.level = 56;
        for (int32_t& raises : raised.extraRaises) raises = 100;
        raised.RecomputeStats(1);
        const CUnit* guest = battle->units[0];
        ASSERT_NE(guest, nullptr);
        EXPECT_EQ(guest->unitId, 45);
        EXPECT_EQ(guest->level, 56);
        EXPECT_EQ(guest->stats[StatMaxHp], raised.stats[StatMaxHp]);
        EXPECT_GT(guest->stats[StatMaxHp], before45.stats[StatMaxHp]);
        EXPECT_EQ(guest->hp, guest->stats[StatMaxHp]);
        EXPECT_EQ(guest->mp, guest->stats[StatMaxMp]);
        EXPECT_EQ(guest->tp, guest->stats[StatMaxTp]);
        if (c.slot1 == 0) {
            EXPECT_EQ(battle->units[1], nullptr);
        } else {
            ASSERT_NE(battle->units[1], nullptr);
            EXPECT_EQ(battle->units[1]->unitId, c.slot1);
            EXPECT_EQ(battle->units[1]->level, c.slot1 == 46 ? 56 : 22);
        }
        ASSERT_NE(battle->units[2], nullptr);
        ASSERT_NE(battle->units[3], nullptr);
        EXPECT_EQ(battle->units[2]->unitId, 3);
        EXPECT_EQ(battle->units[3]->unitId, 4);

        // Lost or won, the battle hands back to 410 alike; the levels move on, the record stays.
        WinBattle();
        for (int ch = 1; ch <= 4; ++ch) roster->GetRecord(ch)->level = 40;
        run.Run(8000);
        EXPECT_EQ(run.last.result, 1);
        EXPECT_EQ(run.last.phase, 900);
        EXPECT_EQ(roster->words[Word::DefeatCounts + 9094], average);
        EXPECT_EQ(Flag(913), 2);
        for (const auto& [ch, before] : {std::pair{45, &before45}, std::pair{46, &before46}}) {
            const CRosterRecord& now = *roster->GetRecord(ch);
            EXPECT_EQ(now.level, before->level) << ch;
            EXPECT_TRUE(std::equal(std::begin(now.extraRaises), std::end(now.extraRaises),
                                   std::begin(before->extraRaises)))
                << ch;
            EXPECT_EQ(now.stats[StatMaxHp], before->stats[StatMaxHp]) << ch;
        }
        EXPECT_EQ(roster->words[Word::recruitedFlags + 45], 0);
        EXPECT_EQ(roster->words[Word::recruitedFlags + 46], c.recruited46);
    }
}

// The power-up's flash: 6 a frame below 80, from 248 down 6 a frame to 119, none from 120; the
// third art comes on frame 60 and the line on 200, so nothing advances the phase before 208.
TEST_F(Floor9Events, Event913PowerUpFlashCannotBeCutShort)
{
    events->eventFlags[913] = 1;
    ScriptDriver run = Start(913, 36);
    run.skip = true;
    run.Run(8000);
    WinBattle();
    run.RunUntil(250);
    ASSERT_EQ(Running().Phase, 250);
    struct Case {
        int frame;
        std::vector<int> boxes;
    };
    for (const Case& c : {Case{1, {6}}, Case{79, {474}}, Case{80, {248}}, Case{119, {14}}, Case{120, {}}}) {
        SCOPED_TRACE(c.frame);
        EXPECT_EQ(AddedBoxes(StepAt(run, Running(), c.frame).log), c.boxes);
    }
    EXPECT_EQ(Running().Portraits[0].Current, 103);
    StepAt(run, Running(), 60);
    EXPECT_EQ(Running().Portraits[0].Current, 106);
    StepAt(run, Running(), 200);
    EXPECT_EQ(Running().Speaker, 25);
    EXPECT_EQ(Running().Portraits[10].Current, 25);
    EXPECT_EQ(StepAt(run, Running(), 207, true).phase, 250);
    EXPECT_EQ(StepAt(run, Running(), 208, true).phase, 260);
}

TEST_F(Floor9Events, Event911TakesOneDrinkAndRecruitsPc34OrRepeatsTheMeeting)
{
    struct Case {
        int held;
        int pc34Before;
        int left;
        int flag;
        int endPhase;
        int pc34After;
    };
    const Case cases[] = {{3, 0, 2, 2, 380, 1}, {1, 0, 0, 2, 380, 1}, {0, 0, 0, 1, 100, 0}, {1, 1, 0, 2, 380, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.held * 10 + c.pc34Before);
        events->eventFlags[911] = 1;
        ItemStock::count[30] = c.held;
        roster->words[Word::recruitedFlags + 34] = c.pc34Before;
        CRosterRecord& pc34 = *roster->GetRecord(34);
        pc34.skillPoints = 9;
        roster->Set64(Word::totalExp, 500);
        ScriptDriver run = Start(911);
        RunToEnd(run);
        EXPECT_EQ(run.last.result, 1);
        EXPECT_EQ(run.last.phase, c.endPhase);
        EXPECT_EQ(Flag(911), c.flag);
        EXPECT_EQ(ItemStock::count[30], c.left);
        EXPECT_EQ(roster->words[Word::recruitedFlags + 34], c.pc34After);
        // Already a companion: the record is left alone.
        EXPECT_EQ(pc34.skillPoints, c.pc34Before == 0 && c.pc34After == 1 ? 3 : 9);
    }
}

// The meeting 911 replays is 910's, line for line.
TEST_F(Floor9Events, Event911ReplaysTheWordsOf910)
{
    events->eventFlags[911] = 1;
    ScriptDriver run = Start(911);
    run.RunUntil(20);
    ASSERT_EQ(Running().Phase, 20);
    run.Step();
    EXPECT_STREQ(Running().Text, GetScriptLine(910, 20));
    EXPECT_EQ(Running().Speaker, 1);
}

// Whichever meeting comes second hears that the partner was met: 912 reads 915, 915 reads 912,
// and a flag at 0 or 1 counts as not met.
TEST_F(Floor9Events, TheMeetingsChooseTheirMiddleByTheOtherMeeting)
{
    struct Case {
        int number;
        int other;
        int otherFlag;
        int branch;   // the phase after the branch line
        int second;   // the one after that
    };
    const Case cases[] = {
        {912, 915, 0, 300, 310}, {912, 915, 1, 300, 310}, {912, 915, 2, 200, 210},
        {915, 912, 1, 300, 310}, {915, 912, 2, 200, 210},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number * 10 + c.otherFlag);
        memset(events->eventFlags, 0, sizeof events->eventFlags);
        events->eventFlags[c.number] = 1;
        events->eventFlags[c.other] = c.otherFlag;
        ScriptDriver run = Start(c.number);
        run.skip = true;
        const std::vector<int> phases = run.Run(8000);
        const int branchPhase = c.number == 912 ? 170 : 160;
        const auto at = std::find(phases.begin(), phases.end(), branchPhase);
        ASSERT_NE(at, phases.end());
        ASSERT_GE(phases.end() - at, 3);
        EXPECT_EQ(at[1], c.branch);
        EXPECT_EQ(at[2], c.second);
        EXPECT_NE(std::find(phases.begin(), phases.end(), 400), phases.end());
        EXPECT_EQ(Flag(c.number), 2);
        EXPECT_EQ(Flag(c.other), c.otherFlag);
    }
}

// Blockers never write a flag and keep their cells closed however often they are faced; a root's
// end frees its own blocker and no other.
TEST_F(Floor9Events, RootsFreeTheirOwnBlockerAndBlockersNeverOpen)
{
    const int blockers[] = {917, 919, 925};
    struct Root {
        int number;
        int blocker;
    };
    for (const Root root : {Root{918, 917}, Root{920, 919}, Root{926, 925}}) {
        SCOPED_TRACE(root.number);
        memset(events->eventFlags, 0, sizeof events->eventFlags);
        for (int n : {917, 918, 919, 920, 925, 926}) events->eventFlags[n] = 1;
        for (int i = 0; i < 3; ++i) events->PlaceEvent(blockers[i], 47, 57 - i, 0);
        for (int b : blockers) {
            for (int press = 0; press < 2; ++press) {
                ScriptDriver run = Start(b);
                RunToEnd(run);
                EXPECT_EQ(run.last.phase, 80);
            }
        }
        for (int n : {917, 918, 919, 920, 925, 926}) EXPECT_EQ(Flag(n), 1) << n;
        for (int y : {55, 56, 57}) EXPECT_EQ(labyrinth->IsBlockedByEvent(47, y), 1) << y;

        ScriptDriver run = Start(root.number);
        RunToEnd(run);
        for (int n : {917, 918, 919, 920, 925, 926}) {
            const bool done = n == root.number || n == root.blocker;
            EXPECT_EQ(Flag(n), done ? 2 : 1) << n;
        }
        const int freedY = root.blocker == 917 ? 57 : root.blocker == 919 ? 56 : 55;
        for (int y : {55, 56, 57}) EXPECT_EQ(labyrinth->IsBlockedByEvent(47, y), y == freedY ? 0 : 1) << y;
        for (CEvent*& placed : events->placedEvents) {
            DeleteEvent(placed);
            placed = nullptr;
        }
    }
}

// The cut: white added from 160 on frame 15 down 16 a frame to 16 on frame 24, nothing around it;
// decide works from frame 25. The ward's erasure: 200 on frame 10 down 5 a frame, its line on
// frame 100 and decide from 108.
TEST_F(Floor9Events, TheRootCutAndTheWardErasureFlashOnTheirFrames)
{
    events->eventFlags[920] = 1;
    ScriptDriver root = Start(920);
    root.RunUntil(40);
    ASSERT_EQ(Running().Phase, 40);
    struct Case {
        int frame;
        std::vector<int> boxes;
    };
    for (const Case& c : {Case{14, {}}, Case{15, {160}}, Case{24, {16}}, Case{25, {}}}) {
        SCOPED_TRACE(c.frame);
        EXPECT_EQ(AddedBoxes(StepAt(root, Running(), c.frame).log), c.boxes);
    }
    EXPECT_EQ(StepAt(root, Running(), 24, true).phase, 40);
    EXPECT_EQ(StepAt(root, Running(), 25, true).phase, 50);

    events->eventFlags[922] = 1;
    ScriptDriver ward = Start(922);
    ward.RunUntil(50);
    ASSERT_EQ(Running().Phase, 50);
    for (const Case& c : {Case{9, {}}, Case{10, {200}}, Case{49, {5}}, Case{50, {}}}) {
        SCOPED_TRACE(c.frame);
        EXPECT_EQ(AddedBoxes(StepAt(ward, Running(), c.frame).log), c.boxes);
    }
    EXPECT_EQ(StepAt(ward, Running(), 100).phase, 50);
    EXPECT_EQ(Running().Speaker, 2);
    EXPECT_EQ(StepAt(ward, Running(), 107, true).phase, 50);
    EXPECT_EQ(StepAt(ward, Running(), 108, true).phase, 60);
    RunToEnd(ward);
    EXPECT_EQ(Flag(922), 2);
    EXPECT_EQ(Flag(921), 0);
}

// 914 arms the other wards and the guardian, 923 again even when it was already erased; 924
// records its two bosses, closes every ward and recruits Pc35.
TEST_F(Floor9Events, TheWardChainEndsWithTheGuardian)
{
    events->eventFlags[914] = 1;
    events->eventFlags[923] = 2;
    ScriptDriver first = Start(914);
    RunToEnd(first);
    EXPECT_EQ(Flag(914), 2);
    for (int n : {921, 922, 923, 924}) EXPECT_EQ(Flag(n), 1) << n;

    events->eventFlags[921] = 2;  // one ward erased before the battle
    Recruits(4);
    for (int ch = 1; ch <= 4; ++ch) roster->GetRecord(ch)->level = 1;
    ScriptDriver guardian = Start(924, 34);
    guardian.skip = true;
    guardian.Run(8000);
    ASSERT_EQ(system->sceneState, SCENE_BATTLE);
    EXPECT_EQ(g_made, (std::vector<MadeEnemy>{{13, 9090, 1}}));
    EXPECT_EQ(battle->battleBgm, 220);
    WinBattle();
    for (int ch = 1; ch <= 4; ++ch) roster->GetRecord(ch)->level = 30 + ch;
    guardian.Run(8000);
    EXPECT_EQ(guardian.last.result, 1);
    EXPECT_EQ(roster->words[Word::DefeatCounts + 9090], 32);  // (31 + 32 + 33 + 34) / 4
    EXPECT_EQ(roster->words[Word::DefeatCounts + 9091], 32);
    for (int n : {921, 922, 923, 924}) EXPECT_EQ(Flag(n), 2) << n;
    EXPECT_EQ(roster->words[Word::recruitedFlags + 35], 1);
}

// The gate switch group of this floor: the switch swaps (930, 931) on frame 40 of its white at
// 120 and ends on the 61st call at 15; a second use swaps back; a closed gate shows one line,
// ends on decide from frame 8 and leaves both flags; the marker ends at once.
TEST_F(Floor9Events, TheGateSwitchSwapsTheTwoGateGroups)
{
    events->eventFlags[929] = events->eventFlags[931] = events->eventFlags[932] = 1;
    for (const auto& [a, b] : {std::pair{1, 0}, std::pair{0, 1}}) {
        SCOPED_TRACE(a);
        ScriptDriver run = Start(929);
        EXPECT_EQ(Running().Trigger, 3);
        EXPECT_EQ(Running().Symbol, 50);
        for (int call = 1; call <= 60; ++call) {
            run.record = call == 41;
            const StepResult step = run.Step();
            run.record = false;
            ASSERT_EQ(step.result, 0) << call;
            if (call == 41) {
                EXPECT_EQ(AddedBoxes(step.log), std::vector<int>{120});
                EXPECT_EQ(Flag(930), a);
                EXPECT_EQ(Flag(931), b);
            }
        }
        run.record = true;
        const StepResult last = run.Step();
        run.record = false;
        EXPECT_EQ(last.result, 1);
        EXPECT_EQ(AddedBoxes(last.log), std::vector<int>{15});
        EXPECT_EQ(Flag(930), a);
        EXPECT_EQ(Flag(931), b);
    }
    for (int gate : {930, 931}) {
        SCOPED_TRACE(gate);
        ScriptDriver run = Start(gate);
        EXPECT_EQ(Running().Symbol, 51);
        for (int call = 1; call <= 7; ++call) EXPECT_EQ(run.Step(true).result, 0) << call;
        EXPECT_EQ(run.Step(true).result, 1);
        EXPECT_EQ(Flag(930), 0);
        EXPECT_EQ(Flag(931), 1);
    }
    ScriptDriver marker = Start(932);
    EXPECT_EQ(Running().Trigger, 0);
    EXPECT_EQ(Running().Symbol, 52);
    EXPECT_EQ(marker.Step().result, 1);
}

// 933: back from the battle with no record and no line for exactly 120 frames, the item notice
// with item 320's name, the seal notice on two rows held back to frame 60, and item 320 set to
// count 1 at the end.
TEST_F(Floor9Events, Event933GivesItem320AndAnnouncesTheSeal)
{
    events->eventFlags[933] = 1;
    ItemStock::count[320] = 4;
    roster->words[Word::DefeatCounts + 9351] = 7;
    ScriptDriver run = Start(933, 128);
    run.skip = true;
    run.Run(8000);
    ASSERT_EQ(system->sceneState, SCENE_BATTLE);
    EXPECT_EQ(g_made, (std::vector<MadeEnemy>{{13, 9351, 1}}));
    EXPECT_EQ(system->currentBgm, 251);
    WinBattle();
    run.skip = false;
    for (int call = 1; call <= 119; ++call) ASSERT_EQ(run.Step(true).phase, 70) << call;
    EXPECT_EQ(run.Step().phase, 80);
    EXPECT_EQ(Running().DialogueOn, 0);

    char expected[200];
    FillItemName(expected, sizeof expected, "サブ装備「%s」を手に入れた！", items->GetName(320));
    run.record = true;
    const StepResult notice = run.Step();
    run.record = false;
    const std::vector<std::string> texts = scripttest::Only(notice.log, "DrawFormatStringToHandle");
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].rfind("DrawFormatStringToHandle(128, 264, ", 0), 0u);
    EXPECT_NE(texts[0].find(std::string("\"") + expected + "\""), std::string::npos) << texts[0];

    run.skip = true;
    run.RunUntil(130);
    ASSERT_EQ(Running().Phase, 130);
    run.skip = false;
    char rows[3][1000];
    SplitPromptRows(GetScriptPage(933, 130), rows);
    ASSERT_NE(rows[1][0], '\0');
    EXPECT_EQ(storytest::NoticeRows(StepAt(run, Running(), 59).log), 0);
    const StepResult shown = StepAt(run, Running(), 60);
    EXPECT_EQ(storytest::NoticeRows(shown.log), 2);
    EXPECT_TRUE(storytest::Logged(shown.log, "SetDrawBlendMode(1, 0)"));
    EXPECT_TRUE(storytest::Logged(StepAt(run, Running(), 66).log, "SetDrawBlendMode(1, 300)"));
    EXPECT_EQ(StepAt(run, Running(), 79, true).phase, 130);
    EXPECT_EQ(StepAt(run, Running(), 80, true).phase, 140);
    RunToEnd(run);
    EXPECT_EQ(run.last.result, 1);
    EXPECT_EQ(Flag(933), 2);
    EXPECT_EQ(ItemStock::count[320], 1);
    EXPECT_EQ(ItemStock::obtained[320], 1);
    EXPECT_EQ(roster->words[Word::DefeatCounts + 9351], 7);
}

}  // namespace

namespace {

using Floor9Walk = storytest::StoryWalk;

// In hard mode the encounter marks wait for a formation no higher than their level: 913 at 36,
// 924 at 34 and the hidden boss 933 at 128.
TEST_F(Floor9Walk, TheEncounterMarksDoNotStartInHardModeAboveTheirLevel)
{
    struct Case {
        int number;
        int param;
        int level;
        bool starts;
    };
    const Case cases[] = {{913, 36, 37, false}, {913, 36, 36, true},   {924, 34, 35, false},
                          {924, 34, 34, true},  {933, 128, 129, false}, {933, 128, 128, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number * 1000 + c.level);
        OpenRow(38, 39, 68);
        lab->Floor = 9;
        roster->words[Word::HardMode] = 1;
        Place(0, c.number, 39, 68, 1, c.param);
        Member(0, 1, c.level);
        lab->PosX = 38;
        lab->PosY = 68;
        lab->Facing = 4;
        lab->LabyrinthState = 1;
        sys->sceneState = SCENE_LABYRINTH;
        Step(PAD_INPUT_RIGHT);
        EXPECT_EQ(ev->runningEvent != nullptr && ev->runningEvent->Number == c.number, c.starts);
        EXPECT_EQ(sys->sceneState, c.starts ? SCENE_EVENT : SCENE_LABYRINTH);
    }
}

}  // namespace

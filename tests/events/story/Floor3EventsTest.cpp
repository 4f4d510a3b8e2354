// Floor 3's story events 300..327: every class run to its end, the guests of 319, the antidote hand-in (316), the
// gland of 317 and its talk with 415 done, the battle-count test of 318, item 822 and the gate
// of 310, the ambush of 311 with Pc12 running off, and the squeezed-in lines of 313.
#include <algorithm>
#include <cstring>

#include "events/EventClasses.h"
#include "events/script/ScriptRunner.h"
#include "events/script/ScriptTexts.h"
#include "events/story/0300/Story0300.h"
#include "party/CUnit.h"
#include "tables/CRosterRecord.h"
#include "tests/events/story/StoryEventsFixture.h"

namespace {

using scripttest::StepResult;
using storytest::RecordState;
using scripttest::Only;
using scripttest::ScriptDriver;
using storytest::Logged;

class Floor3Events : public storytest::StoryEvents {
public:
    void SetUp() override
    {
        StoryEvents::SetUp();
        // The floor is set after the base SetUp, so every test in this fixture runs on floor 3.
        labyrinth->Floor = 3;
    }
};

TEST_F(Floor3Events, EveryClassRunsToItsEnd)
{
    // Event 326 is the only row whose third number is 3, matching the Trigger of 3 that the 326
    // test below reads after Start.
    const EndCase cases[] = {
        {300, 0, 1, -1, 0, 210, {{300, 2}}},
        {310, 0, 1, -1, 0, 230, {{310, 2}, {510, 0}}},
        {311, 10, 1, -1, 1, 250, {{311, 2}, {312, 1}}},
        {312, 0, 1, -1, 0, 390, {{312, 2}, {420, 1}}},
        {313, 0, 1, -1, 0, 230, {{313, 2}, {413, 1}}},
        {314, 0, 1, -1, 0, 160, {{314, 2}, {321, 1}}},
        {315, 0, 1, -1, 0, 500, {{315, 2}, {316, 1}, {317, 1}, {415, 1}}},
        {316, 0, 1, -1, 0, 90, {{316, 1}}},
        {317, 11, 1, -1, 1, 400, {{317, 2}}},
        {318, 0, 1, -1, 0, 80, {{318, 1}}},
        {319, 32, 1, -1, 1, 540, {{319, 2}, {326, 2}}},
        {320, 9, 1, -1, 1, 300, {{320, 2}}},
        {321, 0, 1, -1, 0, 60, {{321, 1}, {612, 0}}},
        {326, 0, 3, -1, 0, 210, {{326, 1}}},
        {327, 113, 1, -1, 1, 20, {{327, 2}}},
    };
    for (const EndCase& c : cases) ExpectRunsToItsEnd(c);
    // This is read once after the loop, so it checks the recruited word of index 12 as all the
    // runs above left it.
    EXPECT_EQ(roster->words[Word::recruitedFlags + 12], 1);  // 312
}

TEST_F(Floor3Events, Event316HandsTheAntidoteToPc15)
{
    struct Case {
        int held;
        int left;
        int flag;
        int pc15;
    };
    // Handing the antidote takes one of item 826 and recruits Pc15 (3 leaves 2, 1 leaves 0). With
    // none held, flag 316 stays 1 and Pc15 stays out.
    for (const Case& c : {Case{3, 2, 2, 1}, Case{1, 0, 2, 1}, Case{0, 0, 1, 0}}) {
        SCOPED_TRACE(c.held);
        ItemStock::count[826] = c.held;
        ItemStock::obtained[826] = 0;
        roster->words[Word::recruitedFlags + 15] = 0;
        // Flag 315 starts at 2 and must still be 2 afterwards, so the hand-in never touches it.
        events->eventFlags[315] = 2;
        events->eventFlags[316] = 1;
        ScriptDriver run = Start(316);
        RunToEnd(run);
        EXPECT_EQ(run.last.result, 1);
        EXPECT_EQ(ItemStock::count[826], c.left);
        // Obtained stays 0 in every case, so handing an item in is not counted as getting one.
        EXPECT_EQ(ItemStock::obtained[826], 0);
        EXPECT_EQ(run.Flag(316), c.flag);
        EXPECT_EQ(run.Flag(315), 2);
        EXPECT_EQ(roster->words[Word::recruitedFlags + 15], c.pc15);
    }
}

TEST_F(Floor3Events, Event317GivesTheGlandOnFrame1Of180AndTalksOnlyWith415Done)
{
    struct Case {
        int flag415;
        std::vector<int> tail;  // the phases from 180
    };
    // With flag 415 at 2 the talk runs through phases 200..240 before 400; with it at 1, phase 180
    // jumps straight to 400.
    const Case cases[] = {{2, {180, 200, 210, 220, 230, 240, 400}}, {1, {180, 400}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flag415);
        memset(events->eventFlags, 0, sizeof events->eventFlags);
        events->eventFlags[317] = 1;
        events->eventFlags[415] = c.flag415;
        ItemStock::count[824] = 2;
        ItemStock::obtained[824] = 0;
        ScriptDriver run = Start(317, 11);
        run.skip = true;
        run.Run(5000);
        ASSERT_EQ(system->sceneState, SCENE_BATTLE);
        EXPECT_EQ(battle->savedEnemies[1], 9032);
        EXPECT_EQ(Running().DialogueOn, 0);
        WinBattle();
        // The levels 11..14 sum to 50, and 50 / 4 truncates to 12.
        for (int r = 1; r <= 4; ++r) roster->records[r]->level = 10 + r;
        run.Step();
        EXPECT_EQ(roster->words[Word::DefeatCounts + 9032], 12);  // (11 + 12 + 13 + 14) / 4
        run.RunUntil(180);
        ASSERT_EQ(Running().Phase, 180);
        EXPECT_EQ(run.Flag(317), 1);
        StepResult first = run.Step();
        EXPECT_EQ(first.frame, 0);  // moved on in the same call
        EXPECT_EQ(run.Flag(317), 2);
        // The gland raises item 824 from 2 to 3 and marks it obtained in the same call that leaves
        // phase 180.
        EXPECT_EQ(ItemStock::count[824], 3);
        EXPECT_EQ(ItemStock::obtained[824], 1);
        std::vector<int> phases = {180};
        phases.push_back(first.phase);
        const std::vector<int> more = run.Run(3000);
        // The first phase Run reports is dropped, so that first.phase is not listed twice.
        phases.insert(phases.end(), more.begin() + 1, more.end());
        EXPECT_EQ(phases, c.tail);
        EXPECT_EQ(run.last.result, 1);
        // The count is still 3 at the end, so the gland is given only once.
        EXPECT_EQ(ItemStock::count[824], 3);
    }
}

TEST_F(Floor3Events, Event318LongFormFromAHundredBattlesOfPc10)
{
    struct Case {
        int battles;
        int endPhase;
        int flag;
    };
    // The long form starts at exactly 100 battles of Pc10: 99 goes to phase 10 and ends at 80 with
    // flag 1, while 100 goes to 200 and ends at 410 with flag 2.
    for (const Case& c : {Case{99, 80, 1}, Case{100, 410, 2}}) {
        SCOPED_TRACE(c.battles);
        roster->GetRecord(10)->battleCount = c.battles;
        events->eventFlags[318] = 1;
        ScriptDriver run = Start(318);
        run.Run(20, ScriptDriver::Never);
        EXPECT_EQ(Running().Phase, c.endPhase == 80 ? 10 : 200);
        RunToEnd(run);
        EXPECT_EQ(run.last.phase, c.endPhase);
        EXPECT_EQ(run.Flag(318), c.flag);
    }
}

TEST_F(Floor3Events, Event310SetsItem822ToOneAndArms510WithTheOtherTwo)
{
    struct Case {
        int flag214;
        int flag416;
        int flag510;
    };
    // Flag 510 here needs both 214 and 416 at 2; a 214 of 0 or a 416 of 1 leaves it at 0.
    for (const Case& c : {Case{2, 2, 1}, Case{2, 1, 0}, Case{0, 2, 0}}) {
        SCOPED_TRACE(c.flag214 * 10 + c.flag416);
        memset(events->eventFlags, 0, sizeof events->eventFlags);
        events->eventFlags[310] = 1;
        events->eventFlags[214] = c.flag214;
        events->eventFlags[416] = c.flag416;
        // Starting from 4 shows that item 822 is set to 1, not reduced by one.
        ItemStock::count[822] = 4;
        ScriptDriver run = Start(310);
        RunToEnd(run);
        EXPECT_EQ(run.Flag(510), c.flag510);
        EXPECT_EQ(ItemStock::count[822], 1);
        EXPECT_EQ(ItemStock::obtained[822], 1);
    }
}

TEST_F(Floor3Events, Event311SendsPc12OffAndFightsFiveEnemies)
{
    events->eventFlags[311] = 1;
    ScriptDriver run = Start(311, 10);
    run.skip = true;
    struct Case {
        int phase;
        int frame;
        int x;
        int alpha;  // 0: unblended
    };
    // Pc12's picture moves from x = -136 at frame 4 of phase 50 to -120 by frame 30, and it is
    // drawn at 8 in phase 80. An alpha of 0 means the blend call before it is not checked.
    const Case cases[] = {{50, 4, -120 - 16, 100}, {50, 30, -120, 750}, {60, 3, -120, 0}, {80, 2, 8, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.phase * 1000 + c.frame);
        run.RunUntil(c.phase);
        ASSERT_EQ(Running().Phase, c.phase);
        // The frame is set one short, so the step draws exactly the frame of the case.
        Running().Frame = c.frame - 1;
        run.record = true;
        StepResult call = run.Step();
        run.record = false;
        const std::string expected = "DrawTurnGraph(" + std::to_string(c.x) + ", 0, " + std::to_string(Running().Images[1]);
        // The draw call is matched on its prefix only, since rfind with position 0 checks that the
        // line starts with it.
        const auto at = std::find_if(call.log.begin(), call.log.end(),
                                     [&](const std::string& l) { return l.rfind(expected, 0) == 0; });
        ASSERT_NE(at, call.log.end());
        if (c.alpha != 0) {
            // The blend mode must be the call made just before the picture.
            EXPECT_EQ(*(at - 1), "SetDrawBlendMode(1, " + std::to_string(c.alpha) + ")");
        }
    }
    run.RunUntil(180);
    // Frame 59 at phase 180 makes the next step start the battle.
    Running().Frame = 59;
    run.Step();
    ASSERT_EQ(system->sceneState, SCENE_BATTLE);
    const int ids[5] = {111, 114, 111, 113, 113};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(battle->savedEnemies[i], ids[i]);
        ASSERT_NE(battle->units[12 + i], nullptr);
        EXPECT_EQ(battle->units[12 + i]->unitId, ids[i]);
    }
    EXPECT_EQ(Running().DialogueOn, 0);
}

// Phase 70 holds two lines: each closes on decide after its own frame 7, the phase stays 70.
TEST_F(Floor3Events, Event320ShowsTwoLinesInTurnInPhase70)
{
    events->eventFlags[320] = 1;
    ScriptDriver run = Start(320, 9);
    run.skip = true;
    run.RunUntil(70);
    ASSERT_EQ(Running().Phase, 70);
    run.skip = false;
    struct Turn {
        int speaker;
        int key;
    };
    // The first line is spoken by 2 and the second by 11. Both are read from the texts under keys
    // 70 and 71.
    for (const Turn& t : {Turn{2, 70}, Turn{11, 71}}) {
        SCOPED_TRACE(t.key);
        StepResult first = run.Step(true);
        EXPECT_EQ(first.frame, 1);
        EXPECT_EQ(Running().Speaker, t.speaker);
        EXPECT_STREQ(Running().Text, GetScriptLine(320, t.key));
        for (int f = 2; f <= 7; ++f) ASSERT_EQ(run.Step(true).phase, 70) << f;
        StepResult closing = run.Step(true);
        // The closing step resets the frame to 0. The phase stays 70 after the first line and
        // becomes 80 only after the second.
        EXPECT_EQ(closing.frame, 0);
        EXPECT_EQ(closing.phase, t.key == 70 ? 70 : 80);
    }
    RunToEnd(run);
    EXPECT_EQ(run.Flag(320), 2);
    EXPECT_EQ(roster->words[Word::recruitedFlags + 11], 1);
}

TEST_F(Floor3Events, Event321TakesOneItem28AndArms612)
{
    ItemStock::count[28] = 2;
    ItemStock::obtained[28] = 0;
    events->eventFlags[321] = 1;
    ScriptDriver run = Start(321);
    RunToEnd(run);
    // The event ends at 310. It takes one item 28 (2 leaves 1) without touching its obtained
    // count.
    EXPECT_EQ(run.last.phase, 310);
    EXPECT_EQ(ItemStock::count[28], 1);
    EXPECT_EQ(ItemStock::obtained[28], 0);
    EXPECT_EQ(run.Flag(321), 2);
    EXPECT_EQ(run.Flag(612), 1);
}

// The blocker's branch for Pc09 needs her mark to be exactly 1.
TEST_F(Floor3Events, Event326BlocksItsCellAndHearsPc09OnlyWithHerMarkAt1)
{
    for (int mark : {0, 1, 2}) {
        SCOPED_TRACE(mark);
        roster->words[Word::recruitedFlags + 9] = mark;
        events->eventFlags[326] = 1;
        ScriptDriver run = Start(326);
        // Trigger, Symbol and Mark are read right after Start, before any step, so they are the
        // blocker's set-up values.
        EXPECT_EQ(Running().Trigger, 3);
        EXPECT_EQ(Running().Symbol, 13);
        EXPECT_EQ(Running().Mark, 1);
        run.skip = true;
        const std::vector<int> phases = run.Run(3000);
        // Phase 100, Pc09's branch, appears once when her mark is 1 and never for 0 or 2. Every
        // run still ends at 210 with flag 326 left at 1.
        EXPECT_EQ(std::count(phases.begin(), phases.end(), 100), mark == 1 ? 1 : 0);
        EXPECT_EQ(phases.back(), 210);
        EXPECT_EQ(run.Flag(326), 1);
    }
}

TEST_F(Floor3Events, Event327RecordsAHundredAndEndsOnFrame100WithoutInput)
{
    events->eventFlags[327] = 1;
    ScriptDriver run = Start(327, 113);
    run.Run(200, ScriptDriver::Never);
    ASSERT_EQ(system->sceneState, SCENE_BATTLE);
    EXPECT_EQ(battle->savedEnemies[1], 9302);
    WinBattle();
    // The preset 1 must become 100 after the win.
    roster->words[Word::DefeatCounts + 9302] = 1;
    run.Run(200, ScriptDriver::Never);
    EXPECT_EQ(run.last.result, 1);
    EXPECT_EQ(run.last.frame, 100);
    // The event takes 80 calls plus the 100 frames of its last phase, with no input given.
    EXPECT_EQ(run.Calls(), 80 + 100);
    EXPECT_EQ(roster->words[Word::DefeatCounts + 9302], 100);
    EXPECT_EQ(run.Flag(327), 2);
}

class Event319 : public Floor3Events {
public:
    void SetUp() override
    {
        Floor3Events::SetUp();
        // The records of 42 and 44 are recomputed before any test, so each snapshot starts from
        // computed stats.
        for (int c : {42, 44}) roster->GetRecord(c)->RecomputeStats(1);
        // The levels 10, 20, 30 and 40 sum to 100, so the four-member average is 25.
        for (int c = 1; c <= 4; ++c) roster->records[c]->level = 10 * c;
        events->eventFlags[319] = 1;
        // Flag 326 is armed as well, because winning 319 must raise it to 2.
        events->eventFlags[326] = 1;
    }
    // Runs the event to the frame its battle starts on.
    ScriptDriver ToTheBattle()
    {
        ScriptDriver run = Start(319, 32);
        run.skip = true;
        run.Run(5000);
        return run;
    }
};

// Pc44 and Pc42 fight at level 54 with every further raise at 100, from copies of their records.
TEST_F(Event319, GuestsTakeTheFirstTwoFrontSlotsAtLevel54)
{
    // These snapshots are taken before the battle, so any change the guests make to the records
    // would show.
    const RecordState pc44(*roster->GetRecord(44));
    const RecordState pc42(*roster->GetRecord(42));
    ScriptDriver run = ToTheBattle();
    ASSERT_EQ(system->sceneState, SCENE_BATTLE);
    EXPECT_EQ(Running().Phase, 360);
    for (int slot : {0, 1}) {
        SCOPED_TRACE(slot);
        const CUnit* guest = battle->units[slot];
        ASSERT_NE(guest, nullptr);
        EXPECT_EQ(guest->unitId, slot == 0 ? 44 : 42);
        EXPECT_EQ(guest->level, 54);
        // The expected stats come from a copy of the record at level 54 with every extra raise at
        // 100. The record itself must stay as it was.
        CRosterRecord raised = *roster->GetRecord(guest->unitId);
        raised.level = 54;
        for (int32_t& r : raised.extraRaises) r = 100;
        raised.RecomputeStats(1);
        EXPECT_TRUE(std::equal(raised.stats, raised.stats + StatCount, guest->stats));
        EXPECT_GT(guest->stats[StatMaxHp], 10 * roster->GetRecord(guest->unitId)->stats[StatMaxHp]);
        EXPECT_EQ(guest->hp, guest->stats[StatMaxHp]);
        EXPECT_EQ(guest->mp, guest->stats[StatMaxMp]);
        EXPECT_EQ(guest->tp, guest->stats[StatMaxTp]);
    }
    // The rest of the front row as the formation built it.
    for (int slot : {2, 3}) {
        ASSERT_NE(battle->units[slot], nullptr);
        EXPECT_EQ(battle->units[slot]->unitId, slot + 1);
    }
    // Slots 4..11 are empty, and the boss stands in slot 13.
    for (int slot = 4; slot < 12; ++slot) EXPECT_EQ(battle->units[slot], nullptr) << slot;
    ASSERT_NE(battle->units[13], nullptr);
    EXPECT_EQ(battle->units[13]->unitId, 9030);
    EXPECT_EQ(battle->savedEnemies[1], 9030);
    EXPECT_EQ(battle->battleKind, 3);
    EXPECT_EQ(battle->savedFormation[0], 1);
    EXPECT_TRUE(RecordState(*roster->GetRecord(44)) == pc44);
    EXPECT_TRUE(RecordState(*roster->GetRecord(42)) == pc42);

    // Lost: the battle goes home without the event; the records were never raised.
    battle->Reset();
    system->sceneState = SCENE_TOWN;
    EXPECT_TRUE(RecordState(*roster->GetRecord(44)) == pc44);
    EXPECT_TRUE(RecordState(*roster->GetRecord(42)) == pc42);
    EXPECT_EQ(run.Flag(319), 1);

    // Played again and won: the level record of 9030, the records as they were.
    ScriptDriver again = ToTheBattle();
    ASSERT_EQ(system->sceneState, SCENE_BATTLE);
    WinBattle();
    again.Step();
    // Only the win records the level of 9030: (10 + 20 + 30 + 40) / 4 = 25.
    EXPECT_EQ(roster->words[Word::DefeatCounts + 9030], 25);  // (10 + 20 + 30 + 40) / 4
    EXPECT_TRUE(RecordState(*roster->GetRecord(44)) == pc44);
    EXPECT_TRUE(RecordState(*roster->GetRecord(42)) == pc42);
    RunToEnd(again);
    EXPECT_EQ(again.last.phase, 540);
    EXPECT_EQ(again.Flag(319), 2);
    EXPECT_EQ(again.Flag(326), 2);
    EXPECT_EQ(roster->words[Word::recruitedFlags + 44], 0);
}

TEST_F(Event319, WithPc44RecruitedThePartyFights9037Alone)
{
    // With Pc44 recruited, no guests are placed. The party's own four hold slots 0..3, and the
    // boss is 9037.
    roster->words[Word::recruitedFlags + 44] = 1;
    const RecordState pc44(*roster->GetRecord(44));
    ScriptDriver run = ToTheBattle();
    ASSERT_EQ(system->sceneState, SCENE_BATTLE);
    for (int slot = 0; slot < 4; ++slot) {
        ASSERT_NE(battle->units[slot], nullptr);
        EXPECT_EQ(battle->units[slot]->unitId, slot + 1);
    }
    EXPECT_EQ(battle->units[13]->unitId, 9037);
    EXPECT_EQ(battle->savedEnemies[1], 9037);
    WinBattle();
    run.Step();
    // The level record still goes to 9030: the average of the five recruits' levels.
    EXPECT_EQ(roster->words[Word::DefeatCounts + 9030], (10 + 20 + 30 + 40 + 1) / 5);
    EXPECT_EQ(roster->words[Word::DefeatCounts + 9037], 0);
    EXPECT_TRUE(RecordState(*roster->GetRecord(44)) == pc44);
}

// Pc42 recruited and standing in formation slot 2 while the guest Pc42 fights in slot 1: the
// victory writes back the member's own unit, or charges a knocked-out member's upkeep; nothing of
// the guest's reaches either record.
TEST_F(Event319, TheVictoryWritesBackOnlyTheMembersOwnUnit)
{
    struct Case {
        const char* name;
        int64_t mp, tp;  // Pc42's record before the battle
        bool knockedOut;
        int64_t mpAfter, tpAfter;
        int pointsAfter;  // battle points the start and the victory add to Pc42's record
    };
    // Without a knockout, tp drops by 1 (10 to 9, 12 to 11) and the member's own mp stands.
    // Knocked out, the upkeep is 10 (12 to 2), and the victory's 2 battle points are not added.
    const Case cases[] = {
        {"worn out", 0, 10, false, 0, 9, 1 + 2},  // full HP: the upkeep is 1
        {"rested", 25, 12, false, 25, 11, 1 + 2}, // the guest's MP was spent, the member's was not
        {"knocked out", 25, 12, true, 25, 2, 1},  // no unit of its own: the upkeep is 10
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case rebuilds the fixture, so the edits to Pc42 and to the formation do not carry
        // over.
        TearDown();
        SetUp();
        roster->words[Word::recruitedFlags + 42] = 1;
        roster->words[Word::PartyFormation + 2] = 42;
        CRosterRecord& pc42 = *roster->GetRecord(42);
        ASSERT_EQ(pc42.stats[StatMaxMp], 25);
        ASSERT_EQ(pc42.stats[StatMaxTp], 12);
        pc42.mp = c.mp;
        pc42.tp = c.tp;
        const int points42 = pc42.battleCount;
        const RecordState pc44(*roster->GetRecord(44));
        const int points44 = roster->GetRecord(44)->battleCount;

        ToTheBattle();
        ASSERT_EQ(system->sceneState, SCENE_BATTLE);
        CUnit* guest = battle->units[1];
        ASSERT_NE(guest, nullptr);
        ASSERT_EQ(guest->unitId, 42);
        ASSERT_GT(guest->mp, 25);
        // The guest's mp and tp are changed so that any of it leaking into the record would show.
        guest->mp = 0;
        guest->tp = 3;
        ASSERT_NE(battle->units[2], nullptr);
        ASSERT_EQ(battle->units[2]->unitId, 42);
        EXPECT_EQ(battle->units[2]->mp, c.mp);
        // Phase 0 with timer 1 makes UpdateStart run the start's work once, adding the front row's
        // battle points.
        battle->phase = 0;
        system->sceneTimer = 1;
        battle->UpdateStart();  // the front row's battle points
        if (c.knockedOut) {
            // Removing the member's unit stands for a knockout: the victory then has no unit to
            // write back for Pc42.
            DeleteUnit(battle->units[2]);
            battle->units[2] = nullptr;
        }

        battle->phase = 10;
        system->sceneTimer = 1;
        battle->UpdateVictory();  // the counting
        // The first call does the counting. The second, with victoryState 1 and timer 60, pays out
        // and returns to the event.
        battle->victoryState = 1;
        system->sceneTimer = 60;
        battle->UpdateVictory();  // the payout
        ASSERT_EQ(battle->phase, 0);
        EXPECT_EQ(system->sceneState, SCENE_EVENT);

        EXPECT_EQ(pc42.mp, c.mpAfter);
        EXPECT_EQ(pc42.tp, c.tpAfter);
        EXPECT_EQ(pc42.battleCount, points42 + c.pointsAfter);
        EXPECT_TRUE(RecordState(*roster->GetRecord(44)) == pc44);
        EXPECT_EQ(roster->GetRecord(44)->battleCount, points44);
    }
}

// An empty formation slot under a guest: the guest fills it; the rest stays as built.
TEST_F(Event319, AGuestFillsAnEmptyFrontSlot)
{
    // Slot 1 is emptied and slot 4 set to member 5. The guest takes slot 1, and slot 4 keeps 5.
    roster->words[Word::PartyFormation + 1] = 0;
    roster->words[Word::PartyFormation + 4] = 5;
    ToTheBattle();
    ASSERT_EQ(system->sceneState, SCENE_BATTLE);
    ASSERT_NE(battle->units[1], nullptr);
    EXPECT_EQ(battle->units[1]->unitId, 42);
    ASSERT_NE(battle->units[4], nullptr);
    EXPECT_EQ(battle->units[4]->unitId, 5);
}

TEST_F(Floor3Events, Event313SqueezesIn11And151To157)
{
    events->eventFlags[313] = 1;
    ScriptDriver run = Start(313);
    run.skip = true;
    const std::vector<int> phases = run.Run(5000);
    // Phases 11 and 151..157 sit between the tens of the usual steps. The full list must match in
    // order, ending at 230 with flag 413 armed.
    const std::vector<int> expected = {0,   10,  11,  20,  30,  40,  50,  60,  70,  80,  90,  100, 110,
                                       120, 130, 140, 150, 151, 152, 153, 154, 155, 156, 157, 160, 170,
                                       180, 190, 200, 210, 220, 230};
    EXPECT_EQ(phases, expected);
    EXPECT_EQ(run.Flag(413), 1);
}

}  // namespace

// Floor 12's story events 1210..1217: every class run to its end, the orange flashes of 1210,
// the proof 1211 asks for before its battle, the boss scene with four guest fighters (1212),
// the recruit of Pc38 or Pc39 with the middle part that follows 1212 (1213, 1214) and the two
// guardian battles (1216, 1217).
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "Kit.h"
#include "events/EventClasses.h"
#include "events/script/ScriptRunner.h"
#include "events/script/ScriptTexts.h"
#include "events/story/1200/Story1200.h"
#include "labyrinth/CLabyrinth.h"
#include "party/CUnit.h"
#include "tests/events/story/StoryEventsFixture.h"

namespace {

using scripttest::StepResult;
using storytest::RecordState;
using scripttest::ScriptDriver;

class Floor12Events : public storytest::StoryEventsOn<12> {
public:
    void SetUp() override
    {
        StoryEventsOn<12>::SetUp();
        labyrinth->events = events.get();
        for (int c = 1; c <= 4; ++c) roster->records[c]->level = 10 * c;
    }
    // The proof 1211 asks for, met or not.
    void Proof(int victories, int pc36, int pc37, int pc27, int pc29)
    {
        roster->words[Word::fieldBossesDefeated] = victories;
        roster->GetRecord(36)->battleCount = pc36;
        roster->GetRecord(37)->battleCount = pc37;
        roster->GetRecord(27)->battleCount = pc27;
        roster->GetRecord(29)->battleCount = pc29;
    }
};

TEST_F(Floor12Events, EveryClassRunsToItsEnd)
{
    struct Case {
        EndCase end;
        int recruit;  // the character who has joined at the end (0 none)
    };
    const Case cases[] = {
        {{1210, 0, -1, -1, 0, 450, {{1210, 2}, {1211, 1}}}, 0},
        {{1211, 65, -1, -1, 0, 80, {{1211, 1}}}, 0},
        {{1212, 50, -1, -1, 2, 1060, {{1212, 2}}}, 40},
        {{1213, 0, -1, -1, 0, 250, {{1213, 2}, {1214, 1}}}, 0},
        {{1214, 0, -1, -1, 0, 920, {{1214, 2}}}, 38},
        {{1216, 48, -1, -1, 1, 150, {{1216, 2}, {1217, 0}}}, 0},
        {{1217, 48, -1, -1, 1, 120, {{1217, 2}, {1216, 0}}}, 0},
    };
    for (const Case& c : cases) {
        Recruits(4);
        ExpectRunsToItsEnd(c.end);
        for (int character : {38, 39, 40, 41}) {
            EXPECT_EQ(roster->words[Word::recruitedFlags + character], character == c.recruit ? 1 : 0)
                << c.end.number << " " << character;
        }
    }
}

// Orange added light up 10 a frame, full on 10, gone from 27; the line waits for frame 60.
TEST_F(Floor12Events, Event1210FlashesOrangeBeforeItsLine)
{
    events->eventFlags[1210] = 1;
    ScriptDriver run = Start(1210);
    run.RunUntil(60);
    ASSERT_EQ(Running().Phase, 60);
    const std::string orange = "DrawBox(0, 0, 800, 600, " + std::to_string(GetColor(255, 100, 0)) + ", 1)";
    run.record = true;
    for (int frame = 1; frame <= 68; ++frame) {
        const StepResult call = run.Step(true);
        if (frame == 68) {
            EXPECT_EQ(call.phase, 70);
            break;
        }
        const auto box = std::find(call.log.begin(), call.log.end(), orange);
        ASSERT_NE(box, call.log.end()) << frame;
        ASSERT_GE(box - call.log.begin(), 2);
        const int strength = frame < 10 ? 10 * frame : 405 - 15 * frame;
        EXPECT_EQ(box[-2], "SetDrawBlendMode(2, " + std::to_string(strength) + ")") << frame;
        if (frame == 59) {
            EXPECT_STREQ(Running().Text, GetScriptLine(1210, 50));
        }
        if (frame == 60) {
            EXPECT_STREQ(Running().Text, GetScriptLine(1210, 60));
        }
    }
}

// The meeting needs 30 field-boss victories and 300 front-row battles for each of Pc36, Pc37,
// Pc27 and Pc29, recruited or not; any one short gives the dead end, which keeps 1211 armed.
TEST_F(Floor12Events, Event1211MeetsPc41OnlyWithTheWholeProof)
{
    struct Case {
        int victories, pc36, pc37, pc27, pc29;
        bool meets;
    };
    const Case cases[] = {
        {30, 300, 300, 300, 300, true},  {29, 300, 300, 300, 300, false}, {30, 299, 300, 300, 300, false},
        {30, 300, 299, 300, 300, false}, {30, 300, 300, 299, 300, false}, {30, 300, 300, 300, 299, false},
        {-1, 900, 900, 900, 900, false}, {99, 300, 300, 300, 300, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.victories) + " " + std::to_string(c.pc36) + " " + std::to_string(c.pc37) +
                     " " + std::to_string(c.pc27) + " " + std::to_string(c.pc29));
        Recruits(4);
        events->eventFlags[1211] = 1;
        roster->words[Word::DefeatCounts + 9122] = 0;
        Proof(c.victories, c.pc36, c.pc37, c.pc27, c.pc29);
        ScriptDriver run = Start(1211, 65);
        run.skip = true;
        const std::vector<int> phases = run.Run(8000);
        ASSERT_GE(phases.size(), 2u);
        EXPECT_EQ(phases[1], c.meets ? 200 : 10);
        if (c.meets) {
            ASSERT_EQ(system->sceneState, SCENE_BATTLE);
            EXPECT_EQ(system->currentBgm, 220);
            EXPECT_EQ(battle->battleBgm, 220);
            EXPECT_EQ(battle->battleKind, 1);
            ASSERT_NE(battle->units[13], nullptr);
            EXPECT_EQ(battle->units[13]->unitId, 9122);
            EXPECT_EQ(battle->savedEnemies[1], 9122);
            WinBattle();
            run.Step();
            EXPECT_EQ(roster->words[Word::DefeatCounts + 9122], 25);  // (10 + 20 + 30 + 40) / 4
            RunToEnd(run);
        }
        EXPECT_EQ(run.last.result, 1);
        EXPECT_EQ(run.last.phase, c.meets ? 450 : 80);
        EXPECT_EQ(run.Flag(1211), c.meets ? 2 : 1);
        EXPECT_EQ(roster->words[Word::recruitedFlags + 41], c.meets ? 1 : 0);
    }
}

TEST_F(Floor12Events, Event1211WithPc41AlreadyInOnlyClosesTheFlag)
{
    events->eventFlags[1211] = 1;
    Proof(30, 300, 300, 300, 300);
    roster->words[Word::recruitedFlags + 41] = 1;
    roster->GetRecord(41)->exp = 77;
    roster->GetRecord(41)->skillPoints = 8;
    ScriptDriver run = Start(1211, 65);
    EXPECT_EQ(RunToEnd(run), 1);
    EXPECT_EQ(run.Flag(1211), 2);
    EXPECT_EQ(roster->GetRecord(41)->exp, 77);
    EXPECT_EQ(roster->GetRecord(41)->skillPoints, 8);
}

class Event1212 : public Floor12Events {
public:
    void SetUp() override
    {
        Floor12Events::SetUp();
        for (int c : {42, 44, 45, 46}) roster->GetRecord(c)->RecomputeStats(1);
        events->eventFlags[1212] = 1;
    }
    // Runs on to the next battle's first frame.
    void ToBattle(ScriptDriver& run)
    {
        run.skip = true;
        run.Run(8000);
    }
};

// The first battle: Pc40 (9123) on track 221, kind 1, the formation as it stands; its return
// records the average level.
TEST_F(Event1212, TheFirstBattleIsThePartyAlone)
{
    ScriptDriver run = Start(1212, 50);
    ToBattle(run);
    ASSERT_EQ(system->sceneState, SCENE_BATTLE);
    EXPECT_EQ(Running().Phase, 130);
    EXPECT_EQ(system->currentBgm, 221);
    EXPECT_EQ(battle->battleBgm, 221);
    EXPECT_EQ(battle->battleKind, 1);
    for (int slot = 0; slot < 4; ++slot) {
        ASSERT_NE(battle->units[slot], nullptr);
        EXPECT_EQ(battle->units[slot]->unitId, slot + 1);
    }
    EXPECT_EQ(battle->units[13]->unitId, 9123);
    EXPECT_EQ(battle->savedEnemies[1], 9123);
    WinBattle();
    run.Step();
    EXPECT_EQ(roster->words[Word::DefeatCounts + 9123], 25);
    EXPECT_EQ(roster->words[Word::DefeatCounts + 9124], 0);
}

// The spirit battle: each of Pc44, Pc42, Pc45 and Pc46 not yet a companion stands in its slot at
// its level with every further raise at 100 and full HP, MP and TP; a companion's slot stays as
// the formation built it. Kind 4 and track 240; the records are as they were afterwards, and the
// return records the average level for 9124 too.
TEST_F(Event1212, TheSpiritBattleTakesTheGuestsWhoAreNotCompanions)
{
    struct Case {
        int recruited;  // 0 none
        int formationSlot1;
    };
    for (const Case& c : {Case{0, 2}, Case{42, 2}, Case{42, 0}, Case{46, 2}}) {
        SCOPED_TRACE(std::to_string(c.recruited) + " " + std::to_string(c.formationSlot1));
        Recruits(4);
        events->eventFlags[1212] = 1;
        if (c.recruited != 0) roster->words[Word::recruitedFlags + c.recruited] = 1;
        roster->words[Word::PartyFormation + 1] = c.formationSlot1;
        std::vector<RecordState> before;
        for (int g : {44, 42, 45, 46}) before.emplace_back(*roster->GetRecord(g));
        const int average = roster->GetAverageLevel();

        ScriptDriver run = Start(1212, 50);
        ToBattle(run);
        WinBattle();
        ToBattle(run);
        ASSERT_EQ(system->sceneState, SCENE_BATTLE);
        EXPECT_EQ(Running().Phase, 530);
        EXPECT_EQ(system->currentBgm, 240);
        EXPECT_EQ(battle->battleBgm, 240);
        EXPECT_EQ(battle->battleKind, 4);
        EXPECT_EQ(battle->units[13]->unitId, 9124);
        EXPECT_EQ(battle->savedEnemies[1], 9124);

        const int guests[4][2] = {{44, 60}, {42, 56}, {45, 58}, {46, 57}};
        for (int slot = 0; slot < 4; ++slot) {
            SCOPED_TRACE(slot);
            const int character = guests[slot][0];
            const CUnit* unit = battle->units[slot];
            if (character == c.recruited) {
                const int member = roster->GetFormation(slot);
                if (member == 0) {
                    EXPECT_EQ(unit, nullptr);
                } else {
                    ASSERT_NE(unit, nullptr);
                    EXPECT_EQ(unit->unitId, member);
                }
                continue;
            }
            ASSERT_NE(unit, nullptr);
            EXPECT_EQ(unit->unitId, character);
            EXPECT_EQ(unit->level, guests[slot][1]);
            CRosterRecord raised = *roster->GetRecord(character);
            raised.level = guests[slot][1];
            for (int32_t& r : raised.extraRaises) r = 100;
            raised.RecomputeStats(1);
            EXPECT_TRUE(std::equal(raised.stats, raised.stats + StatCount, unit->stats));
            EXPECT_EQ(unit->hp, unit->stats[StatMaxHp]);
            EXPECT_EQ(unit->mp, unit->stats[StatMaxMp]);
            EXPECT_EQ(unit->tp, unit->stats[StatMaxTp]);
        }

        // Won or lost, a kind-4 battle hands back to the event in scene 4.
        WinBattle();
        run.Step();
        EXPECT_EQ(Running().Phase, 530);
        EXPECT_EQ(roster->words[Word::DefeatCounts + 9124], average);
        for (int i = 0; i < 4; ++i) EXPECT_TRUE(RecordState(*roster->GetRecord(guests[i][0])) == before[i]) << i;
        RunToEnd(run);
        EXPECT_EQ(run.last.phase, 1060);
        EXPECT_EQ(run.Flag(1212), 2);
        EXPECT_EQ(roster->words[Word::recruitedFlags + 40], 1);
    }
}

// The phases run 240, 241, 250 and 850, 851, 860 without a branch.
TEST_F(Event1212, TheScriptStepsThroughItsSubPhases)
{
    ScriptDriver run = Start(1212, 50);
    std::vector<int> phases;
    for (int battles = 0; battles < 3; ++battles) {
        run.skip = true;
        const std::vector<int> part = run.Run(8000);
        phases.insert(phases.end(), part.begin(), part.end());
        if (system->sceneState != SCENE_BATTLE) break;
        WinBattle();
    }
    for (int p : {240, 850}) {
        const auto at = std::find(phases.begin(), phases.end(), p);
        ASSERT_NE(at, phases.end()) << p;
        ASSERT_GE(phases.end() - at, 3);
        EXPECT_EQ(at[1], p + 1);
        EXPECT_EQ(at[2], p + 10);
    }
}

TEST_F(Event1212, WithPc40AlreadyInOnlyTheFlagIsSet)
{
    roster->words[Word::recruitedFlags + 40] = 1;
    roster->GetRecord(40)->exp = 55;
    roster->GetRecord(40)->skillPoints = 6;
    ScriptDriver run = Start(1212, 50);
    EXPECT_EQ(RunToEnd(run), 2);
    EXPECT_EQ(run.Flag(1212), 2);
    EXPECT_EQ(roster->GetRecord(40)->exp, 55);
    EXPECT_EQ(roster->GetRecord(40)->skillPoints, 6);
}

// Pc38 with the party: 1213 plays 10..60 and 1214 recruits Pc39; without: 200..250 and Pc38.
// 1214's middle part is the long one (Pc40 in slot 9) once 1212 is 2 or more.
TEST_F(Floor12Events, Events1213And1214RecruitTheOtherOfPc38AndPc39)
{
    struct Case {
        int pc38;
        int flag1212;
        int trace;   // 1213's first line phase
        int middle;  // 1214's phase after its 110 (or 610)
        int joins;
        int end;
    };
    const Case cases[] = {
        {1, 2, 10, 200, 39, 420},  {1, 1, 10, 120, 39, 420}, {1, 3, 10, 200, 39, 420},
        {0, 2, 200, 700, 38, 920}, {0, 0, 200, 620, 38, 920},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pc38 * 10 + c.flag1212);
        Recruits(4);
        roster->words[Word::recruitedFlags + 38] = c.pc38;
        events->eventFlags[1212] = c.flag1212;
        events->eventFlags[1213] = 1;
        events->eventFlags[1214] = 0;
        ScriptDriver trace = Start(1213);
        trace.skip = true;
        const std::vector<int> tracePhases = trace.Run(8000);
        EXPECT_EQ(tracePhases[1], c.trace);
        EXPECT_EQ(trace.last.phase, c.trace == 10 ? 60 : 250);
        EXPECT_EQ(trace.Flag(1213), 2);
        EXPECT_EQ(trace.Flag(1214), 1);

        ScriptDriver meeting = Start(1214);
        meeting.skip = true;
        bool sawPc40 = false;
        std::vector<int> phases{0};
        for (int i = 0; i < 8000 && meeting.last.result == 0; ++i) {
            meeting.SkipToNextCue();
            meeting.last = meeting.Step(true);
            if (phases.back() != meeting.last.phase) phases.push_back(meeting.last.phase);
            sawPc40 = sawPc40 || Running().Portraits[9].Current == 40;
        }
        const int branchAt = c.joins == 39 ? 110 : 610;
        const auto at = std::find(phases.begin(), phases.end(), branchAt);
        ASSERT_NE(at, phases.end());
        EXPECT_EQ(at[1], c.middle);
        EXPECT_EQ(sawPc40, c.middle == 200 || c.middle == 700);
        EXPECT_EQ(meeting.last.phase, c.end);
        EXPECT_EQ(meeting.Flag(1214), 2);
        EXPECT_EQ(roster->words[Word::recruitedFlags + c.joins], 1);
        EXPECT_EQ(roster->words[Word::recruitedFlags + (c.joins == 39 ? 38 : 39)], c.pc38);
    }
}

// The guardians: each alone in slot 13 on track 210, kind 1; the return records the average
// level, and the end closes the event's own flag, the boulder's condition.
TEST_F(Floor12Events, TheGuardianBattlesRecordTheAverageLevelAndCloseTheirFlags)
{
    struct Case {
        int number;
        int enemy;
        int resumePhase;
    };
    for (const Case& c : {Case{1216, 9120, 110}, Case{1217, 9121, 70}}) {
        SCOPED_TRACE(c.number);
        events->eventFlags[c.number] = 1;
        roster->words[Word::DefeatCounts + c.enemy] = 1;
        ScriptDriver run = Start(c.number, 48);
        run.skip = true;
        run.Run(5000);
        ASSERT_EQ(system->sceneState, SCENE_BATTLE);
        EXPECT_EQ(Running().Phase, c.resumePhase);
        EXPECT_EQ(system->currentBgm, 210);
        EXPECT_EQ(battle->battleBgm, 210);
        EXPECT_EQ(battle->battleKind, 1);
        EXPECT_EQ(battle->units[13]->unitId, c.enemy);
        EXPECT_EQ(battle->savedEnemies[1], c.enemy);
        roster->records[4]->level = 60;
        WinBattle();
        run.Step();
        EXPECT_EQ(roster->words[Word::DefeatCounts + c.enemy], 30);  // (10 + 20 + 30 + 60) / 4
        RunToEnd(run);
        EXPECT_EQ(run.Flag(c.number), 2);
        roster->records[4]->level = 40;
    }
}

}  // namespace

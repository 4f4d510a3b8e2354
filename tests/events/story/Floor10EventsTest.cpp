// Floor 10's events 1000..1021: every class run to its end, the battle against Pc36 and Pc37 with
// its two-row banner (1010), the scrap's two versions (1011) and the search that recruits Pc16 or
// Pc17 and may arm floor 12 (1018), the rivals' race (1012..1017), the front-row counts of 1019,
// 1020's flags and the fades and flashes of 1021.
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
#include "events/story/1000/Story1000.h"
#include "labyrinth/CLabyrinth.h"
#include "party/CUnit.h"
#include "tables/CRosterRecord.h"
#include "tests/events/story/StoryEventsFixture.h"

namespace {

using scripttest::StepResult;
using scripttest::ScriptDriver;

class Floor10Events : public storytest::StoryEvents {
public:
    void SetUp() override
    {
        StoryEvents::SetUp();
        labyrinth->Floor = 10;
        labyrinth->events = events.get();
    }
    int Flag(int n) const { return events->eventFlags[n]; }
    int Recruited(int c) const { return roster->words[Word::recruitedFlags + c]; }
    static StepResult StepAt(ScriptDriver& run, CEvent& event, int frame, bool decide = false)
    {
        event.Frame = frame - 1;
        run.record = true;
        StepResult call = run.Step(decide);
        run.record = false;
        return call;
    }
    // The alphas of the last two black full-screen boxes of one call: the event's dim and its
    // extra box, over whatever the labyrinth darkened itself.
    static std::vector<int> BlackBoxes(const std::vector<std::string>& log)
    {
        const std::string black = "DrawBox(0, 0, 800, 600, " + std::to_string(GetColor(0, 0, 0)) + ", 1)";
        std::vector<int> alphas;
        int alpha = -1;
        for (const std::string& line : log) {
            int value = 0;
            if (sscanf(line.c_str(), "SetDrawBlendMode(1, %d)", &value) == 1) alpha = value;
            if (line == black) alphas.push_back(alpha);
        }
        if (alphas.size() > 2) alphas.erase(alphas.begin(), alphas.end() - 2);
        return alphas;
    }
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
};

TEST_F(Floor10Events, EveryClassRunsToItsEnd)
{
    const EndCase cases[] = {
        {1000, 0, -1, -1, 0, 270, {{1000, 2}}},
        {1010, 43, -1, -1, 1, 440, {{1010, 2}}},
        {1011, 0, -1, -1, 0, 320, {{1011, 2}, {1018, 1}}},
        {1012, 0, -1, -1, 0, 280, {{1012, 2}, {1013, 1}}},
        {1013, 0, -1, -1, 0, 70, {{1013, 1}}},
        {1014, 0, -1, -1, 0, 220, {{1014, 2}, {1213, 1}}},
        {1015, 0, -1, -1, 0, 180, {{1015, 2}, {1016, 1}}},
        {1016, 0, -1, -1, 0, 40, {{1016, 1}}},
        {1017, 0, -1, -1, 0, 220, {{1017, 2}, {1213, 1}}},
        {1018, 0, -1, -1, 0, 760, {{1018, 2}, {1110, 1}, {1210, 0}}},
        {1019, 0, -1, -1, 0, 50, {{1019, 1}}},
        {1020, 0, -1, -1, 0, 100, {{1020, 2}, {1112, 1}}},
        {1021, 0, -1, -1, 0, 220, {{1021, 2}}},
    };
    for (const EndCase& c : cases) ExpectRunsToItsEnd(c);
}

// Decide in 300 leads to 301, whose frame 60 starts the battle against the pair in slots 12 and 14
// and moves on to 310; after the win both entries hold the average level, the banner names both
// on two rows, and the end recruits both.
TEST_F(Floor10Events, Event1010FightsThePairAndRecruitsBoth)
{
    events->eventFlags[1010] = 1;
    Recruits(4);
    for (int ch = 1; ch <= 4; ++ch) roster->GetRecord(ch)->level = 5;
    ScriptDriver run = Start(1010, 43);
    run.skip = true;
    run.RunUntil(300);
    ASSERT_EQ(Running().Phase, 300);
    run.skip = false;
    EXPECT_EQ(StepAt(run, Running(), 7, true).phase, 300);
    EXPECT_EQ(StepAt(run, Running(), 8, true).phase, 301);
    for (int call = 1; call <= 59; ++call) ASSERT_EQ(run.Step().phase, 301) << call;
    EXPECT_EQ(system->sceneState, SCENE_EVENT);
    const StepResult start = run.Step();
    EXPECT_EQ(start.phase, 310);
    EXPECT_EQ(system->sceneState, SCENE_BATTLE);
    ASSERT_NE(battle->units[12], nullptr);
    ASSERT_NE(battle->units[14], nullptr);
    EXPECT_EQ(battle->units[12]->unitId, 9100);
    EXPECT_EQ(battle->units[14]->unitId, 9101);
    EXPECT_EQ(battle->units[13], nullptr);
    EXPECT_EQ(std::vector<int>(battle->savedEnemies, battle->savedEnemies + 5), (std::vector<int>{9100, 0, 9101, 0, 0}));
    EXPECT_EQ(system->currentBgm, 220);
    EXPECT_EQ(battle->battleBgm, 220);
    EXPECT_EQ(battle->battleKind, 1);

    WinBattle();
    for (int ch = 1; ch <= 4; ++ch) roster->GetRecord(ch)->level = 10 * ch;
    run.Step();
    EXPECT_EQ(roster->words[Word::DefeatCounts + 9100], 25);  // (10 + 20 + 30 + 40) / 4
    EXPECT_EQ(roster->words[Word::DefeatCounts + 9101], 25);

    run.skip = true;
    run.RunUntil(420);
    ASSERT_EQ(Running().Phase, 420);
    run.skip = false;
    char upper[200];
    char lower[200];
    MakeJoinPairLine(upper, sizeof upper, 36);
    MakeJoinLine(lower, sizeof lower, 37);
    const StepResult banner = StepAt(run, Running(), 60);
    std::vector<std::string> rows;
    for (const std::string& line : scripttest::Only(banner.log, "DrawFormatStringToHandle")) {
        if (line.find(std::string("\"") + upper + "\"") != std::string::npos) rows.push_back("upper " + line.substr(0, 40));
        if (line.find(std::string("\"") + lower + "\"") != std::string::npos) rows.push_back("lower " + line.substr(0, 40));
    }
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_NE(rows[0].find(", 250, "), std::string::npos) << rows[0];
    EXPECT_NE(rows[1].find(", 268, "), std::string::npos) << rows[1];
    EXPECT_EQ(std::string(upper).substr(std::string(upper).size() - strlen("と")), "と");

    RunToEnd(run);
    EXPECT_EQ(run.last.result, 1);
    EXPECT_EQ(Flag(1010), 2);
    EXPECT_EQ(Recruited(36), 1);
    EXPECT_EQ(Recruited(37), 1);
}

// The challengers come into view: black over the dim at 3 a frame up to 100, from 297 down 3 a
// frame after; the box goes on frame 100, Pc36 comes on 240, the line on 300, decide from 308.
TEST_F(Floor10Events, Event1010HidesTheSceneWhileTheChallengersArrive)
{
    events->eventFlags[1010] = 1;
    ScriptDriver run = Start(1010, 43);
    run.skip = true;
    run.RunUntil(80);
    ASSERT_EQ(Running().Phase, 80);
    run.skip = false;
    struct Case {
        int frame;
        std::vector<int> boxes;  // the dim, then the extra box
    };
    StepAt(run, Running(), 99);
    EXPECT_EQ(Running().DialogueOn, 1);
    StepAt(run, Running(), 100);
    EXPECT_EQ(Running().DialogueOn, 0);
    for (const Case& c : {Case{1, {200, 3}}, Case{100, {200, 300}}, Case{101, {200, 297}}, Case{200, {200, 0}}}) {
        SCOPED_TRACE(c.frame);
        EXPECT_EQ(BlackBoxes(StepAt(run, Running(), c.frame).log), c.boxes);
    }
    StepAt(run, Running(), 240);
    EXPECT_EQ(Running().Portraits[0].Current, 36);
    EXPECT_EQ(StepAt(run, Running(), 300, true).phase, 80);
    EXPECT_EQ(Running().Speaker, 36);
    EXPECT_EQ(StepAt(run, Running(), 307, true).phase, 80);
    EXPECT_EQ(StepAt(run, Running(), 308, true).phase, 90);
}

// 513 at exactly 2 plays version A (Pc04's); any other value version B (Pc31's), which opens and
// closes with A's words.
TEST_F(Floor10Events, Event1011ChoosesItsVersionByEvent513)
{
    struct Case {
        int flag513;
        int endPhase;
    };
    for (const Case& c : {Case{2, 110}, Case{3, 320}, Case{0, 320}}) {
        SCOPED_TRACE(c.flag513);
        memset(events->eventFlags, 0, sizeof events->eventFlags);
        events->eventFlags[1011] = 1;
        events->eventFlags[513] = c.flag513;
        ScriptDriver run = Start(1011);
        RunToEnd(run);
        EXPECT_EQ(run.last.phase, c.endPhase);
        EXPECT_EQ(Flag(1011), 2);
        EXPECT_EQ(Flag(1018), 1);
    }
    // B's shared lines: 200, 210, 220 and 310 show A's 10, 20, 30 and 100.
    events->eventFlags[513] = 3;
    ScriptDriver run = Start(1011);
    struct Shared {
        int phase;
        int speaker;
        int from;
    };
    for (const Shared s : {Shared{210, 1, 20}, Shared{220, 2, 30}, Shared{230, 1, 230}, Shared{310, 1, 100}}) {
        SCOPED_TRACE(s.phase);
        run.RunUntil(s.phase);
        ASSERT_EQ(Running().Phase, s.phase);
        run.Step();
        EXPECT_STREQ(Running().Text, GetScriptLine(1011, s.from));
        EXPECT_EQ(Running().Speaker, s.speaker);
    }
}

// The search finds Pc16 while Pc16 is missing, else Pc17; its end arms 1110, and 1210 only once
// 1018, 1020 and 1112 are all done.
TEST_F(Floor10Events, Event1018RecruitsTheMissingOneAndMayArmFloor12)
{
    struct Case {
        int pc16;
        int pc17;
        int flag1020;
        int flag1112;
        int endPhase;
        int flag1210;
    };
    const Case cases[] = {
        {0, 0, 2, 2, 760, 1}, {1, 0, 2, 2, 280, 1}, {0, 1, 2, 1, 760, 0},
        {1, 0, 1, 2, 280, 0}, {1, 1, 2, 0, 280, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.pc16) + std::to_string(c.pc17) + std::to_string(c.flag1020) +
                     std::to_string(c.flag1112));
        memset(events->eventFlags, 0, sizeof events->eventFlags);
        events->eventFlags[1018] = 1;
        events->eventFlags[1020] = c.flag1020;
        events->eventFlags[1112] = c.flag1112;
        roster->words[Word::recruitedFlags + 16] = c.pc16;
        roster->words[Word::recruitedFlags + 17] = c.pc17;
        ScriptDriver run = Start(1018);
        RunToEnd(run);
        EXPECT_EQ(run.last.phase, c.endPhase);
        EXPECT_EQ(Flag(1018), 2);
        EXPECT_EQ(Flag(1110), 1);
        EXPECT_EQ(Flag(1210), c.flag1210);
        EXPECT_EQ(Recruited(16), 1);
        EXPECT_EQ(Recruited(17), c.endPhase == 280 ? 1 : c.pc17);
    }
}

// Neither 16 nor 17 along: the first run finds 16; the town arms the search again, and the second
// run finds 17 and shows 16's opening words again as 17's.
TEST_F(Floor10Events, Event1018RunsTwiceWhenBothAreMissing)
{
    events->eventFlags[1018] = 1;
    roster->words[Word::recruitedFlags + 16] = 0;
    roster->words[Word::recruitedFlags + 17] = 0;
    ScriptDriver first = Start(1018);
    first.RunUntil(530);
    ASSERT_EQ(Running().Phase, 530);
    StepAt(first, Running(), 60);
    EXPECT_STREQ(Running().Text, GetScriptLine(1018, 40));
    EXPECT_EQ(Running().Speaker, 16);
    RunToEnd(first);
    EXPECT_EQ(first.last.phase, 760);
    EXPECT_EQ(Recruited(16), 1);
    EXPECT_EQ(Recruited(17), 0);

    events->eventFlags[1018] = 1;  // as the town sets it while 17 is missing
    ScriptDriver second = Start(1018);
    RunToEnd(second);
    EXPECT_EQ(second.last.phase, 280);
    EXPECT_EQ(Recruited(17), 1);
}

// The race: a reminder writes nothing until the field boss's entry is 1 or more; the first report
// recruits its rival, withdraws the other errand and arms the parting at the other spot, whose end
// arms floor 12's 1213.
TEST_F(Floor10Events, TheRivalsRaceIsWonByTheFirstReport)
{
    struct Case {
        int followUp;  // 1013 or 1016
        int boss;
        int rival;
        int loser;
        std::vector<std::pair<int, int>> written;
        int parting;
    };
    const Case cases[] = {
        {1013, 8100, 38, 39, {{1013, 2}, {1015, 0}, {1016, 0}, {1017, 1}, {1012, 2}}, 1017},
        {1016, 8101, 39, 38, {{1016, 2}, {1012, 0}, {1013, 0}, {1014, 1}, {1015, 2}}, 1014},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.followUp);
        memset(events->eventFlags, 0, sizeof events->eventFlags);
        std::fill_n(&roster->words[Word::DefeatCounts], kEnemyNumbers, 0);
        Recruits(4);
        events->eventFlags[1012] = events->eventFlags[1015] = 1;
        // Both requests heard first.
        for (int request : {1012, 1015}) {
            ScriptDriver run = Start(request);
            RunToEnd(run);
        }
        EXPECT_EQ(Flag(1013), 1);
        EXPECT_EQ(Flag(1016), 1);
        // Not yet beaten: the reminder, twice, with nothing written.
        for (int visit = 0; visit < 2; ++visit) {
            ScriptDriver run = Start(c.followUp);
            RunToEnd(run);
            EXPECT_EQ(run.last.phase, c.followUp == 1013 ? 70 : 40);
            EXPECT_EQ(Flag(c.followUp), 1);
            EXPECT_EQ(Recruited(c.rival), 0);
        }
        EXPECT_EQ(Flag(1012), 2);
        EXPECT_EQ(Flag(1015), 2);
        EXPECT_EQ(Flag(1014), 0);
        EXPECT_EQ(Flag(1017), 0);

        roster->words[Word::DefeatCounts + c.boss] = 1;
        ScriptDriver report = Start(c.followUp);
        RunToEnd(report);
        EXPECT_EQ(report.last.phase, 360);
        for (const auto& [flag, value] : c.written) EXPECT_EQ(Flag(flag), value) << flag;
        EXPECT_EQ(Recruited(c.rival), 1);
        EXPECT_EQ(Recruited(c.loser), 0);

        ScriptDriver parting = Start(c.parting);
        RunToEnd(parting);
        EXPECT_EQ(Flag(c.parting), 2);
        EXPECT_EQ(Flag(1213), 1);
        EXPECT_EQ(Recruited(c.loser), 0);
    }
}

// The reminders repeat the requests' last lines word for word.
TEST_F(Floor10Events, TheRemindersRepeatTheRequestsLastLines)
{
    struct Case {
        int number;
        int phase;
        int from;
        int fromPhase;
    };
    for (const Case& c : {Case{1013, 20, 1012, 230}, Case{1013, 60, 1012, 270}, Case{1016, 20, 1015, 160},
                          Case{1016, 30, 1015, 170}}) {
        SCOPED_TRACE(c.number * 1000 + c.phase);
        events->eventFlags[c.number] = 1;
        ScriptDriver run = Start(c.number);
        run.RunUntil(c.phase);
        ASSERT_EQ(Running().Phase, c.phase);
        run.Step();
        EXPECT_STREQ(Running().Text, GetScriptLine(c.from, c.fromPhase));
    }
}

// 1019: both counts must be reached (300 for Pc10, 150 for Pc13); the long version opens with the
// short one's words and is the only one that closes the event.
TEST_F(Floor10Events, Event1019PlaysItsLongVersionOnceBothCountsAreReached)
{
    struct Case {
        int pc10;
        int pc13;
        int endPhase;
        int flag;
    };
    for (const Case& c : {Case{300, 149, 50, 1}, Case{299, 500, 50, 1}, Case{300, 150, 430, 2}}) {
        SCOPED_TRACE(c.pc10 * 1000 + c.pc13);
        events->eventFlags[1019] = 1;
        roster->GetRecord(10)->battleCount = c.pc10;
        roster->GetRecord(13)->battleCount = c.pc13;
        ScriptDriver run = Start(1019);
        run.skip = true;
        const std::vector<int> phases = run.Run(8000);
        EXPECT_EQ(run.last.phase, c.endPhase);
        EXPECT_EQ(Flag(1019), c.flag);
        if (c.flag == 2) {
            EXPECT_EQ(phases[1], 200);
        }
    }
    events->eventFlags[1019] = 1;
    ScriptDriver run = Start(1019);
    run.RunUntil(230);
    run.Step();
    EXPECT_STREQ(Running().Text, GetScriptLine(1019, 40));
    EXPECT_EQ(Running().Speaker, 10);
}

// 1021's view turns in black, then flashes: the box hidden on frame 85 of 50 and 170, decide from
// 268 and 228; the blow at 150 on frame 1 of 60 with its line on 30; the rescue's white full from
// frame 20 to 40 and gone at 60, Pc42 leaving at its height.
TEST_F(Floor10Events, Event1021TurnsTheViewAndFlashes)
{
    events->eventFlags[1021] = 1;
    ScriptDriver run = Start(1021);
    run.RunUntil(50);
    ASSERT_EQ(Running().Phase, 50);
    EXPECT_EQ(BlackBoxes(StepAt(run, Running(), 84).log), (std::vector<int>{200, 252}));
    EXPECT_EQ(Running().DialogueOn, 1);
    StepAt(run, Running(), 85);
    EXPECT_EQ(Running().DialogueOn, 0);
    EXPECT_EQ(StepAt(run, Running(), 260, true).phase, 50);
    EXPECT_EQ(Running().Portraits[0].Current, 106);
    EXPECT_EQ(StepAt(run, Running(), 267, true).phase, 50);
    EXPECT_EQ(StepAt(run, Running(), 268, true).phase, 60);

    EXPECT_EQ(AddedBoxes(StepAt(run, Running(), 1).log), std::vector<int>{150});
    EXPECT_EQ(AddedBoxes(StepAt(run, Running(), 17).log), std::vector<int>{});
    EXPECT_EQ(StepAt(run, Running(), 30, true).phase, 60);
    EXPECT_EQ(Running().Speaker, 42);
    EXPECT_EQ(StepAt(run, Running(), 38, true).phase, 70);
    run.RunUntil(80);
    struct Case {
        int frame;
        std::vector<int> boxes;
    };
    for (const Case& c : {Case{1, {13}}, Case{20, {260}}, Case{40, {520}}, Case{41, {247}}, Case{60, {0}},
                          Case{61, {}}}) {
        SCOPED_TRACE(c.frame);
        EXPECT_EQ(AddedBoxes(StepAt(run, Running(), c.frame).log), c.boxes);
    }
    EXPECT_EQ(Running().Portraits[1].Current, 0);

    run.RunUntil(170);
    ASSERT_EQ(Running().Phase, 170);
    StepAt(run, Running(), 85);
    EXPECT_EQ(Running().DialogueOn, 0);
    EXPECT_EQ(Running().Portraits[11].Current, 2);
    EXPECT_EQ(Running().Portraits[10].Current, 1);
    EXPECT_EQ(StepAt(run, Running(), 227, true).phase, 170);
    EXPECT_EQ(StepAt(run, Running(), 228, true).phase, 180);
    RunToEnd(run);
    EXPECT_EQ(Flag(1021), 2);
}

}  // namespace

namespace {

using Floor10Walk = storytest::StoryWalk;

// In hard mode 1010 waits for a formation no higher than its level 43.
TEST_F(Floor10Walk, Event1010DoesNotStartInHardModeForAFormationAboveLevel43)
{
    OpenRow(22, 23, 76);
    lab->Floor = 10;
    roster->words[Word::HardMode] = 1;
    Place(0, 1010, 23, 76, 1, 43);
    struct Case {
        int level;
        bool starts;
    };
    for (const Case& c : {Case{44, false}, Case{43, true}}) {
        SCOPED_TRACE(c.level);
        Member(0, 1, c.level);
        lab->PosX = 22;
        lab->PosY = 76;
        lab->Facing = 4;
        lab->LabyrinthState = 1;
        sys->sceneState = SCENE_LABYRINTH;
        Step(PAD_INPUT_RIGHT);
        EXPECT_EQ(ev->runningEvent != nullptr && ev->runningEvent->Number == 1010, c.starts);
        EXPECT_EQ(sys->sceneState, c.starts ? SCENE_EVENT : SCENE_LABYRINTH);
    }
}

}  // namespace

// Floor 4's story events 400..412: every class run to its end, Pc18's two stages by the kinds
// of enemy defeated (410, 411), and the boss of 412 with its record and the floor's music.
#include <algorithm>
#include <cstring>

#include "events/EventClasses.h"
#include "events/script/ScriptRunner.h"
#include "events/story/0400/Story0400.h"
#include "tests/events/story/StoryEventsFixture.h"

namespace {

using scripttest::Call;
using scripttest::ScriptDriver;

class Floor4Events : public storytest::StoryEvents {
public:
    void SetUp() override
    {
        StoryEvents::SetUp();
        labyrinth->Floor = 4;
    }
    // Enemies 101..100 + kinds defeated once, the first of them fifty times: kinds, not defeats.
    void DefeatedKinds(int kinds)
    {
        for (int n = 0; n < 10000; ++n) roster->words[Word::DefeatCounts + n] = 0;
        for (int k = 0; k < kinds; ++k) roster->words[Word::DefeatCounts + 101 + k] = k == 0 ? 50 : 1;
    }
};

TEST_F(Floor4Events, EveryClassRunsToItsEnd)
{
    struct Case {
        int number;
        int param;
        int battles;
        int endPhase;
        std::vector<std::pair<int, int>> flags;
    };
    const Case cases[] = {
        {400, 0, 0, 220, {{400, 2}}},
        {410, 0, 0, 320, {{410, 2}, {411, 1}}},
        {411, 0, 0, 30, {{411, 1}}},
        {412, 14, 1, 340, {{412, 2}, {710, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        memset(events->eventFlags, 0, sizeof events->eventFlags);
        events->eventFlags[c.number] = 1;
        ScriptDriver run = Start(c.number, c.param);
        EXPECT_EQ(Running().Param, EventTakesParam(c.number) ? c.param : 0);
        EXPECT_EQ(RunToEnd(run), c.battles);
        EXPECT_EQ(run.last.result, 1);
        EXPECT_EQ(run.last.phase, c.endPhase);
        for (const auto& [flag, value] : c.flags) EXPECT_EQ(run.Flag(flag), value) << flag;
    }
}

TEST_F(Floor4Events, Event410AnswersByTheKindsOfEnemyDefeated)
{
    struct Case {
        int kinds;
        int answer;
        int then;
    };
    const Case cases[] = {{9, 200, 300},  {10, 201, 300}, {16, 201, 300}, {17, 202, 300},
                          {24, 202, 300}, {25, 203, 300}, {29, 203, 300}, {30, 204, 220}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kinds);
        DefeatedKinds(c.kinds);
        memset(events->eventFlags, 0, sizeof events->eventFlags);
        events->eventFlags[410] = 1;
        ScriptDriver run = Start(410);
        run.skip = true;
        const std::vector<int> phases = run.Run(5000);
        ASSERT_GE(phases.size(), 4u);
        const auto at = std::find(phases.begin(), phases.end(), 190);
        ASSERT_NE(at, phases.end());
        EXPECT_EQ(*(at + 1), c.answer);
        EXPECT_EQ(*(at + 2), 210);
        EXPECT_EQ(*(at + 3), c.then);
        EXPECT_EQ(run.Flag(410), 2);
        EXPECT_EQ(run.Flag(411), 1);
        EXPECT_EQ(roster->words[Word::recruitedFlags + 18], 0);
    }
}

TEST_F(Floor4Events, Event411RecruitsPc18FromThirtyKinds)
{
    struct Case {
        int kinds;
        int endPhase;
        int flag;
        int pc18;
    };
    for (const Case& c : {Case{29, 30, 1, 0}, Case{30, 410, 2, 1}}) {
        SCOPED_TRACE(c.kinds);
        DefeatedKinds(c.kinds);
        roster->words[Word::recruitedFlags + 18] = 0;
        events->eventFlags[411] = 1;
        ScriptDriver run = Start(411);
        RunToEnd(run);
        EXPECT_EQ(run.last.phase, c.endPhase);
        EXPECT_EQ(run.Flag(411), c.flag);
        EXPECT_EQ(roster->words[Word::recruitedFlags + 18], c.pc18);
    }
}

TEST_F(Floor4Events, Event412SlidesItsPictureInAndRecordsTheBossUnderTheFloorsMusic)
{
    events->eventFlags[412] = 1;
    ScriptDriver run = Start(412, 14);
    run.skip = true;
    run.RunUntil(40);
    ASSERT_EQ(Running().Phase, 40);
    Running().Frame = 9;
    run.record = true;
    Call at10 = run.Step();
    run.record = false;
    EXPECT_EQ(at10.log.end()[-3], "SetDrawBlendMode(1, 60)");
    EXPECT_EQ(at10.log.end()[-2], "DrawGraph(-30, 132, " + std::to_string(Running().Images[1]) + ", 1)");

    run.Run(5000);
    ASSERT_EQ(system->sceneState, SCENE_BATTLE);
    EXPECT_EQ(battle->savedEnemies[1], 9041);
    EXPECT_EQ(Running().DialogueOn, 0);
    WinBattle();
    for (int c = 1; c <= 4; ++c) roster->records[c]->level = 12 + c;
    run.Step();
    EXPECT_EQ(system->currentBgm, 101);
    EXPECT_EQ(roster->words[Word::DefeatCounts + 9041], 14);  // (13 + 14 + 15 + 16) / 4
    run.RunUntil(340);
    run.skip = false;
    run.Step();
    EXPECT_EQ(run.Flag(412), 2);
    EXPECT_EQ(run.Flag(710), 1);
    run.Run(100, ScriptDriver::Never);
    EXPECT_EQ(run.last.result, 1);
    EXPECT_EQ(run.last.frame, 20);
}

}  // namespace

// Floor 18's events 1810..1812 (1811 runs with the rift chain of floor 16's test): 1810's glare
// under the message box, its three orbs in slots 13, 15 and 16 with the level recorded for the
// first only, its skipped phase 140, and the rematch's three records of 100.
#include <algorithm>
#include <cstring>

#include "Kit.h"
#include "battle/CBattleManager.h"
#include "events/EventClasses.h"
#include "events/story/1800/Story1800.h"
#include "tests/events/story/LateFloorsSupport.h"
#include "tests/events/story/StoryEventsFixture.h"

namespace {

using scripttest::StepResult;
using scripttest::ScriptDriver;

using Floor18Events = storytest::StoryEventsOn<18>;

TEST_F(Floor18Events, Event1810FightsTheThreeOrbsAndRecordsTheFirst)
{
    events->eventFlags[1810] = 1;
    for (int orb : {9180, 9181, 9182}) roster->words[Word::DefeatCounts + orb] = 3;
    for (int ch = 1; ch <= 4; ++ch) roster->records[ch]->level = 40;
    ScriptDriver run = Start(1810, 76);
    run.skip = true;
    run.Run(8000);
    ASSERT_EQ(system->sceneState, SCENE_BATTLE);
    EXPECT_EQ(Running().Phase, 130);
    EXPECT_EQ(system->currentBgm, 210);
    EXPECT_EQ((std::vector<int>(battle->savedEnemies, battle->savedEnemies + 5)),
              (std::vector<int>{0, 9180, 0, 9181, 9182}));
    for (int slot = 0; slot < 12; ++slot) {
        EXPECT_EQ(battle->savedFormation[slot], roster->words[Word::PartyFormation + slot]) << slot;
    }
    WinBattle();
    const std::vector<int> phases = run.Run(8000);
    EXPECT_EQ((std::vector<int>(phases.begin(), phases.begin() + 2)), (std::vector<int>{130, 150}));
    EXPECT_EQ(run.last.phase, 270);
    EXPECT_EQ(run.last.result, 1);
    EXPECT_EQ(run.Flag(1810), 2);
    EXPECT_EQ(roster->words[Word::DefeatCounts + 9180], 40);
    EXPECT_EQ(roster->words[Word::DefeatCounts + 9181], 3);
    EXPECT_EQ(roster->words[Word::DefeatCounts + 9182], 3);
}

// The glare: white light added after the portraits and before the message box, 5 a frame in 80
// and full in 90 to 120; none before 80 or after the battle.
TEST_F(Floor18Events, Event1810sGlareLiesUnderTheMessageBox)
{
    events->eventFlags[1810] = 1;
    ScriptDriver run = Start(1810, 76);
    run.skip = true;
    struct Case {
        int phase;
        int frame;
        std::vector<int> added;
    };
    const Case cases[] = {{70, 5, {}},     {80, 1, {5}},     {80, 40, {200}}, {80, 61, {305}},
                          {90, 1, {255}},  {110, 9, {255}},  {120, 1, {255}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.phase * 1000 + c.frame);
        run.RunUntil(c.phase);
        ASSERT_EQ(Running().Phase, c.phase);
        Running().Frame = c.frame - 1;
        run.record = true;
        const StepResult call = run.Step();
        run.record = false;
        EXPECT_EQ(latefloors::Strengths(latefloors::Boxes(call.log, 2)), c.added);
        if (c.added.empty() || !Running().DialogueOn) continue;
        // The box of the message (its base picture at y 443) comes after the glare.
        const auto glare = std::find_if(call.log.begin(), call.log.end(), [](const std::string& l) {
            return l.rfind("SetDrawBlendMode(2, ", 0) == 0;
        });
        const auto box = std::find_if(call.log.begin(), call.log.end(),
                                      [](const std::string& l) { return l.rfind("DrawGraph(3, 443, ", 0) == 0; });
        EXPECT_LT(glare, box);
    }
}

TEST_F(Floor18Events, TheOrbsRematchRecords100ForEachOrb)
{
    events->eventFlags[1812] = 1;
    for (int orb : {9310, 9311, 9312}) roster->words[Word::DefeatCounts + orb] = 1;
    ScriptDriver run = Start(1812, 132);
    run.Run(100, ScriptDriver::Never);
    ASSERT_EQ(system->sceneState, SCENE_BATTLE);
    EXPECT_EQ((std::vector<int>(battle->savedEnemies, battle->savedEnemies + 5)),
              (std::vector<int>{0, 9310, 0, 9311, 9312}));
    WinBattle();
    run.Run(200, ScriptDriver::Never);
    EXPECT_EQ(run.last.result, 1);
    EXPECT_EQ(run.last.phase, 20);
    EXPECT_EQ(run.Flag(1812), 2);
    for (int orb : {9310, 9311, 9312}) EXPECT_EQ(roster->words[Word::DefeatCounts + orb], 100) << orb;
}

}  // namespace

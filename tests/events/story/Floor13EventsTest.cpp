// Floor 13's events 1300..1315 and 1352, and the temperature mechanism of floors 13 and 14
// (switches 1316, circles 1317, reset circle 1350): every class run to its end, the counter
// thresholds of 1310, 1312 and 1314, the cold wave of 1312, the switches' 61 frames and flag
// mapping, every circle pair at the edges of its window, and a circle's move on a walked floor.
#include <algorithm>
#include <cstring>

#include "Kit.h"
#include "events/EventClasses.h"
#include "events/script/ScriptRunner.h"
#include "events/script/ScriptTexts.h"
#include "events/story/1300/Story1300.h"
#include "labyrinth/CLabyrinth.h"
#include "tests/events/story/LateFloorsSupport.h"
#include "tests/events/story/StoryEventsFixture.h"

namespace {

using scripttest::StepResult;
using scripttest::ScriptDriver;

class Floor13Events : public storytest::StoryEvents {
public:
    void SetUp() override
    {
        StoryEvents::SetUp();
        labyrinth->Floor = 13;
        labyrinth->events = events.get();
    }
    // The switches' flags set the floor's temperature, which the circles read.
    void BeforeStart() override { labyrinth->ComputeFloorTemperature(); }
};

TEST_F(Floor13Events, EveryClassRunsToItsEnd)
{
    // With no counters reached, 1310, 1312 and 1314 play their short versions and stay armed;
    // 1317 with circle 1305 at 50.0 degrees moves the party; switch 1316 turns flag 1322 on.
    const EndCase cases[] = {
        {1300, 0, -1, -1, 0, 180, {{1300, 2}}},
        {1310, 0, -1, -1, 0, 60, {{1310, 1}}},
        {1311, 0, -1, -1, 0, 210, {{1311, 2}, {1313, 1}}},
        {1312, 0, -1, -1, 0, 40, {{1312, 1}}},
        {1313, 0, -1, -1, 0, 150, {{1313, 2}}},
        {1314, 65, -1, -1, 0, 80, {{1314, 1}}},
        {1315, 0, -1, -1, 0, 50, {{1315, 2}}},
        {1316, 1322, -1, -1, 0, 20, {{1316, 1}, {1322, 1}}},
        {1317, 1305, -1, -1, 0, 20, {{1317, 1}}},
        {1350, 0, -1, -1, 0, 40, {{1350, 1}}},
        {1352, 0, -1, -1, 0, 50, {{1352, 2}}},
    };
    for (const EndCase& c : cases) ExpectRunsToItsEnd(c);
    EXPECT_EQ(roster->words[Word::recruitedFlags + 45], 1);  // 1313
}

// Each condition at its value plays the full version; each one below keeps the short version,
// which leaves the flag at 1 and gives nothing.
TEST_F(Floor13Events, TheLongScenesWaitForTheirCounters)
{
    struct Case {
        int number;
        std::vector<std::pair<int, int>> battles;  // (character, battleCount)
        int drops;
        int obtained288;
        int count288;
        int endPhase;
        int flag;
    };
    const Case cases[] = {
        {1310, {{21, 300}}, 150, 0, 0, 360, 2},
        {1310, {{21, 299}}, 150, 0, 0, 60, 1},
        {1310, {{21, 300}}, 149, 0, 0, 60, 1},
        {1312, {{10, 400}, {9, 200}}, 0, 0, 0, 420, 2},
        {1312, {{10, 399}, {9, 200}}, 0, 0, 0, 40, 1},
        {1312, {{10, 400}, {9, 199}}, 0, 0, 0, 40, 1},
        // 1314 reads whether item 288 was ever obtained, not how many are held.
        {1314, {{11, 400}}, 0, 1, 0, 600, 2},
        {1314, {{11, 399}}, 0, 1, 3, 80, 1},
        {1314, {{11, 400}}, 0, 0, 5, 80, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number * 1000 + c.endPhase);
        memset(events->eventFlags, 0, sizeof events->eventFlags);
        events->eventFlags[c.number] = 1;
        for (int ch : {9, 10, 11, 21}) roster->GetRecord(ch)->battleCount = 0;
        for (const auto& [ch, count] : c.battles) roster->GetRecord(ch)->battleCount = count;
        roster->words[Word::itemsDropped] = c.drops;
        ItemStock::obtained[288] = c.obtained288;
        ItemStock::count[288] = c.count288;
        ItemStock::count[847] = 3;  // the scroll is set to one whatever was held
        ItemStock::obtained[847] = 0;
        roster->words[Word::recruitedFlags + 46] = 0;
        ScriptDriver run = Start(c.number, 65);
        const bool full = c.flag == 2;
        EXPECT_EQ(RunToEnd(run), c.number == 1314 && full ? 1 : 0);
        EXPECT_EQ(run.last.result, 1);
        EXPECT_EQ(run.last.phase, c.endPhase);
        EXPECT_EQ(run.Flag(c.number), c.flag);
        EXPECT_EQ(ItemStock::count[847], c.number == 1310 && full ? 1 : 3);
        EXPECT_EQ(ItemStock::obtained[847], c.number == 1310 && full ? 1 : 0);
        EXPECT_EQ(roster->words[Word::recruitedFlags + 46], c.number == 1314 && full ? 1 : 0);
        EXPECT_EQ(ItemStock::count[288], c.count288);
    }
}

// The test battle of 1314 fights 9130 to music 220 and records the party's average level.
TEST_F(Floor13Events, Event1314RecordsTheAverageLevelAfterItsBattle)
{
    events->eventFlags[1314] = 1;
    roster->GetRecord(11)->battleCount = 400;
    ItemStock::obtained[288] = 1;
    ScriptDriver run = Start(1314, 65);
    run.skip = true;
    run.Run(8000);
    ASSERT_EQ(system->sceneState, SCENE_BATTLE);
    EXPECT_EQ(Running().Phase, 460);
    EXPECT_EQ(battle->savedEnemies[1], 9130);
    EXPECT_EQ(system->currentBgm, 220);
    roster->words[Word::DefeatCounts + 9130] = 1;
    WinBattle();
    for (int ch = 1; ch <= 4; ++ch) roster->records[ch]->level = 30 + 2 * ch;
    run.Run(8000);
    EXPECT_EQ(roster->words[Word::DefeatCounts + 9130], 35);  // (32 + 34 + 36 + 38) / 4
    EXPECT_EQ(run.last.phase, 600);
}

// The cold wave: blue light added over the scene, up 4 a frame and held at 128, held, then down
// 4 a frame; the line of 340 comes on frame 60 and decide counts from frame 68.
TEST_F(Floor13Events, Event1312sColdWaveRisesHoldsAndFades)
{
    events->eventFlags[1312] = 1;
    roster->GetRecord(10)->battleCount = 400;
    roster->GetRecord(9)->battleCount = 200;
    ScriptDriver run = Start(1312);
    run.skip = true;
    struct Case {
        int phase;
        int frame;
        int strength;
    };
    const Case cases[] = {{340, 1, 4},   {340, 31, 124}, {340, 32, 128}, {340, 59, 128}, {350, 1, 128},
                          {350, 40, 128}, {360, 1, 124}, {360, 31, 4},   {360, 32, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.phase * 1000 + c.frame);
        run.RunUntil(c.phase);
        ASSERT_EQ(Running().Phase, c.phase);
        Running().Frame = c.frame - 1;
        run.record = true;
        const StepResult call = run.Step();
        run.record = false;
        EXPECT_EQ(latefloors::Boxes(call.log, 2),
                  (std::vector<latefloors::Box>{{c.strength, GetColor(50, 50, 255)}}));
    }
    DeleteEvent(events->runningEvent);
    events->runningEvent = nullptr;
    run = Start(1312);
    run.skip = true;
    run.RunUntil(340);
    run.skip = false;
    const std::string line = GetScriptLine(1312, 340);
    Running().Frame = 58;
    EXPECT_EQ(run.Step().phase, 340);
    EXPECT_NE(std::string(Running().Text), line);
    run.Step();  // frame 60: the line
    EXPECT_EQ(std::string(Running().Text), line);
    Running().Frame = 66;
    EXPECT_EQ(run.Step(true).phase, 340);  // frame 67
    EXPECT_EQ(run.Step(true).phase, 350);  // frame 68
}

// A switch: one frame, 40 of rising light with the flag turned on the 40th, 20 of fading: 61
// calls. Any value but 0 turns off; the temperature follows at once.
TEST_F(Floor13Events, ASwitchUseLasts61FramesAndTurnsItsFlag)
{
    struct Case {
        int before;
        int after;
        int temperature;  // switch 1327 is worth +24.0 degrees
    };
    for (const Case& c : {Case{0, 1, 740}, Case{1, 0, 500}, Case{2, 0, 500}}) {
        SCOPED_TRACE(c.before);
        events->eventFlags[1316] = 1;
        events->eventFlags[1327] = c.before;
        labyrinth->ComputeFloorTemperature();
        ScriptDriver run = Start(1316, 1327);
        int calls = 0;
        StepResult call;
        std::vector<int> light;
        do {
            run.record = true;
            call = run.Step();
            run.record = false;
            ++calls;
            const std::vector<int> added = latefloors::Strengths(latefloors::Boxes(call.log, 2));
            light.push_back(added.empty() ? -1 : added[0]);
            if (calls == 40) {
                EXPECT_EQ(run.Flag(1327), c.before);
            }
            if (calls == 41) {
                EXPECT_EQ(run.Flag(1327), c.after);
            }
        } while (call.result == 0 && calls < 200);
        EXPECT_EQ(calls, 61);
        EXPECT_EQ(run.Flag(1327), c.after);
        EXPECT_EQ(run.Flag(1316), 1);
        EXPECT_EQ(labyrinth->FloorTemperature, c.temperature);
        // No light on the first call, 3 a frame to 120, then 255 - 12 x frame; no veil at all.
        EXPECT_EQ(light[0], -1);
        EXPECT_EQ(light[1], 3);
        EXPECT_EQ(light[40], 120);
        EXPECT_EQ(light[41], 243);
        EXPECT_EQ(light[60], 15);
        DeleteEvent(events->runningEvent);
        events->runningEvent = nullptr;
    }
}

// A reset circle on floor 14 turns off the switches of both floors; its notice ends the event.
TEST_F(Floor13Events, AResetCircleOnFloor14ClearsAllSixteenSwitches)
{
    labyrinth->Floor = 14;
    for (int flag : floor13::kFloor13Switches) events->eventFlags[flag] = 1;
    for (int flag : floor13::kFloor14Switches) events->eventFlags[flag] = 2;
    events->eventFlags[1350] = 1;
    labyrinth->ComputeFloorTemperature();
    ASSERT_EQ(labyrinth->FloorTemperature, 540);  // 500 + 150 + 70 - 100 - 80
    ScriptDriver run = Start(1350);
    run.RunUntil(20);
    for (int flag : floor13::kFloor13Switches) EXPECT_EQ(run.Flag(flag), 0) << flag;
    for (int flag : floor13::kFloor14Switches) EXPECT_EQ(run.Flag(flag), 0) << flag;
    EXPECT_EQ(labyrinth->FloorTemperature, 500);
    run.RunUntil(30);
    Running().Frame = 9;
    run.record = true;
    const StepResult shown = run.Step();
    run.record = false;
    EXPECT_EQ(latefloors::NoticeTexts(shown.log).size(), 1u);
    const std::vector<int> phases = run.Run(200);
    EXPECT_EQ(phases.back(), 40);
    EXPECT_EQ(run.last.result, 1);
    EXPECT_EQ(run.last.frame, 20);
    EXPECT_EQ(run.Flag(1350), 1);
}

// Every pair at the edges of its window, from both circles: at low and high the party lands on
// the partner's cell, facing kept; ten below or above, the notice names the window.
TEST_F(Floor13Events, EveryCirclePairWorksInsideItsWindowOnly)
{
    struct Pair {
        int first;
        int low;
        int high;
        int x1;
        int y1;
        int x2;
        int y2;
    };
    const Pair pairs[] = {
        {1301, 870, 900, 22, 39, 22, 41}, {1303, 672, 698, 27, 31, 27, 33}, {1305, 470, 508, 33, 24, 33, 26},
        {1307, 812, 850, 39, 34, 39, 36}, {1309, 570, 599, 28, 45, 28, 47}, {1311, 770, 820, 39, 55, 39, 57},
        {1313, 400, 450, 32, 67, 32, 69}, {1315, 618, 622, 45, 67, 45, 69}, {1317, 618, 622, 55, 67, 55, 69},
        {1319, 700, 750, 66, 65, 66, 67}, {1321, 470, 488, 61, 55, 61, 57}, {1323, 506, 532, 71, 51, 71, 53},
        {1325, 660, 680, 48, 42, 48, 40}, {1327, 640, 652, 45, 35, 43, 35}, {1329, 680, 740, 54, 38, 52, 38},
        {1331, 598, 602, 57, 35, 55, 35}, {1333, 732, 780, 66, 30, 64, 30}, {1335, 700, 800, 50, 69, 50, 67},
        {1401, 380, 420, 32, 38, 32, 40}, {1403, 450, 488, 33, 54, 35, 54}, {1405, 556, 590, 46, 48, 46, 50},
        {1407, 300, 350, 50, 63, 50, 65}, {1409, 532, 580, 55, 68, 55, 70},
    };
    events->eventFlags[1317] = 1;
    for (const Pair& p : pairs) {
        for (int second = 0; second < 2; ++second) {
            const int number = p.first + second;
            const int toX = second ? p.x1 : p.x2;
            const int toY = second ? p.y1 : p.y2;
            for (int t : {p.low - 10, p.low, p.high, p.high + 10}) {
                SCOPED_TRACE(number * 10000 + t);
                labyrinth->Floor = number / 100;
                labyrinth->FloorTemperature = t;
                labyrinth->PosX = 7;
                labyrinth->PosY = 8;
                labyrinth->Facing = 2;
                ScriptDriver run = Start(1317, number);
                run.skip = true;
                const std::vector<int> phases = run.Run(400);
                EXPECT_EQ(run.last.result, 1);
                const bool works = t >= p.low && t <= p.high;
                EXPECT_EQ(phases, works ? (std::vector<int>{0, 10, 20}) : (std::vector<int>{0, 200, 210}));
                EXPECT_EQ(labyrinth->PosX, works ? toX : 7);
                EXPECT_EQ(labyrinth->PosY, works ? toY : 8);
                EXPECT_EQ(labyrinth->Facing, 2);
                DeleteEvent(events->runningEvent);
                events->runningEvent = nullptr;
            }
        }
    }
}

// The notice names the window to a tenth of a degree; a number without a pair has 0.0 to 0.0.
TEST_F(Floor13Events, ACircleOutsideItsWindowNamesIt)
{
    struct Case {
        int number;
        const char* text;
    };
    const Case cases[] = {
        {1316, "この魔法陣は、フロアの温度が61.8度～62.2度の時にしか動作しないようだ。"},
        {1402, "この魔法陣は、フロアの温度が38.0度～42.0度の時にしか動作しないようだ。"},
        {1399, "この魔法陣は、フロアの温度が0.0度～0.0度の時にしか動作しないようだ。"},
    };
    events->eventFlags[1317] = 1;
    labyrinth->FloorTemperature = 500;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        ScriptDriver run = Start(1317, c.number);
        run.RunUntil(200);
        Running().Frame = 8;
        run.record = true;
        const StepResult call = run.Step(true);  // frame 9: decide does not count yet
        run.record = false;
        EXPECT_EQ(call.phase, 200);
        EXPECT_EQ(latefloors::NoticeTexts(call.log), std::vector<std::string>{c.text});
        EXPECT_EQ(run.Step(true).phase, 210);
        const std::vector<int> phases = run.Run(100, ScriptDriver::Never);
        EXPECT_EQ(run.last.result, 1);
        EXPECT_EQ(run.last.frame, 20);
        DeleteEvent(events->runningEvent);
        events->runningEvent = nullptr;
    }
}

// On a walked floor: the party steps onto a circle, is put on the partner's cell, and the
// labyrinth walks on without starting the partner until the party steps off and back on.
class Floor13Walk : public storytest::StoryWalk {
protected:
    // Runs the running event to its end as the frame loop does.
    void FinishEvent()
    {
        for (int i = 0; i < 500 && sys->sceneState == SCENE_EVENT; ++i) {
            const int result = ev->runningEvent->Update();
            if (result >= 1) {
                DeleteEvent(ev->runningEvent);
                ev->runningEvent = nullptr;
                sys->sceneTimer = 1;
                sys->sceneState = SCENE_LABYRINTH;
            }
        }
    }
};

TEST_F(Floor13Walk, ACircleMoveDoesNotStartThePartnerCircle)
{
    OpenRow(40, 50, 67);
    OpenRow(40, 50, 69);
    Open(45, 68);
    Open(46, 69);
    lab->Floor = 13;
    lab->FloorTemperature = 620;
    Place(0, 1317, 45, 67, 1, 1315);
    Place(1, 1317, 45, 69, 1, 1316);
    lab->PosX = 44;
    lab->PosY = 67;
    lab->Facing = 2;
    lab->LabyrinthState = 1;
    sys->sceneState = SCENE_LABYRINTH;
    Step(PAD_INPUT_RIGHT);
    ASSERT_EQ(sys->sceneState, SCENE_EVENT);
    ASSERT_EQ(ev->runningEvent->Param, 1315);
    FinishEvent();
    EXPECT_EQ(lab->PosX, 45);
    EXPECT_EQ(lab->PosY, 69);
    EXPECT_EQ(lab->Facing, 2);
    Frames(30);
    EXPECT_EQ(sys->sceneState, SCENE_LABYRINTH);
    EXPECT_EQ(ev->runningEvent, nullptr);
    // Off to the east and back: now the partner fires.
    Step(PAD_INPUT_RIGHT);
    ASSERT_EQ(lab->PosX, 46);
    Frames(10);
    lab->Facing = 8;
    Step(PAD_INPUT_LEFT);
    ASSERT_EQ(sys->sceneState, SCENE_EVENT);
    EXPECT_EQ(ev->runningEvent->Param, 1316);
}

}  // namespace

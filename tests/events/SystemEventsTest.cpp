// The system events of the floors: stairs, arrow cells and wind crossings.

#include <cstring>
#include <memory>
#include <vector>

#include "events/system/SystemEvents.h"
#include "tests/events/EventWorld.h"

namespace {

using SystemEvents = eventtest::EventWorld;

// Runs an event until it returns something other than 0, pressing decide (or cancel) on frame
// 10 of its prompt; returns the result and counts the calls.
int RunPrompt(eventtest::EventWorld& world, CEvent& event, int answerBits, int* calls)
{
    int result = 0;
    *calls = 0;
    while (result == 0 && *calls < 200) {
        world.Hold(event.Phase == 0 && event.Frame == 9 ? answerBits : 0);
        result = event.Update();
        ++*calls;
    }
    return result;
}

TEST_F(SystemEvents, StairsTakeThePartyToTheirCodesDestination)
{
    coretest::ScopedGameDir dir;
    dir.MakeDirs("data");
    struct Case {
        bool up;
        int code;
        int floor, x, y, facing;
    };
    const Case cases[] = {
        {true, 1415, 15, 70, 95, 2},   // the one code that keeps the facing of the step
        {false, 2100, 20, 60, 113, 1},
        {true, 100, 2, 84, 60, 8},
        {false, 200, 1, 71, 65, 2},
        {true, 9999, 14, 30, 31, 2},   // not in the table: the same floor again, on the same cell
    };
    for (const Case& c : cases) {
        labyrinth->Floor = 14;
        labyrinth->PosX = 30;
        labyrinth->PosY = 31;
        labyrinth->Facing = 2;
        labyrinth->LabyrinthState = 1;
        system->yesNoCursor = 1;  // the stairs preset Yes whatever the last prompt left
        std::unique_ptr<CEvent> stairs;
        if (c.up)
            stairs = std::make_unique<CEvent1>(events.get(), 30, 31, 1, c.code);
        else
            stairs = std::make_unique<CEvent2>(events.get(), 30, 31, 2, c.code);
        int calls = 0;
        EXPECT_EQ(RunPrompt(*this, *stairs, PAD_INPUT_1, &calls), 1) << c.code;
        EXPECT_EQ(calls, 10 + 60) << c.code;
        EXPECT_EQ(labyrinth->Floor, c.floor) << c.code;
        EXPECT_EQ(labyrinth->PosX, c.x) << c.code;
        EXPECT_EQ(labyrinth->PosY, c.y) << c.code;
        EXPECT_EQ(labyrinth->Facing, c.facing) << c.code;
        EXPECT_EQ(labyrinth->LabyrinthState, 0) << c.code;
        EXPECT_EQ(system->sceneTimer, 0) << c.code;
    }
    EXPECT_TRUE(eventtest::FileExists("data/OD14.txt"));
}

TEST_F(SystemEvents, DecliningTheStairsChangesNothing)
{
    coretest::ScopedGameDir dir;
    dir.MakeDirs("data");
    labyrinth->Floor = 3;
    labyrinth->PosX = 40;
    labyrinth->PosY = 41;
    labyrinth->Facing = 8;
    std::vector<int> flags(events->eventFlags, events->eventFlags + kEventFlags);
    CEvent1 stairs(events.get(), 40, 41, 1, 302);
    int calls = 0;
    EXPECT_EQ(RunPrompt(*this, stairs, PAD_INPUT_2, &calls), 1);
    EXPECT_EQ(calls, 10);
    EXPECT_EQ(labyrinth->Floor, 3);
    EXPECT_EQ(labyrinth->PosX, 40);
    EXPECT_EQ(labyrinth->PosY, 41);
    EXPECT_EQ(labyrinth->Facing, 8);
    EXPECT_TRUE(std::equal(flags.begin(), flags.end(), events->eventFlags));
    EXPECT_FALSE(eventtest::FileExists("data/OD03.txt"));
}

TEST_F(SystemEvents, TheFirstClimbToFloorFourArmsItsStoryAndTheCorridorWritesNoMap)
{
    coretest::ScopedGameDir dir;
    dir.MakeDirs("data");
    labyrinth->Floor = 3;
    labyrinth->EndlessMode = 0;
    CEvent1 first(events.get(), 40, 41, 1, 302);
    int calls = 0;
    ASSERT_EQ(RunPrompt(*this, first, PAD_INPUT_1, &calls), 1);
    EXPECT_EQ(labyrinth->Floor, 4);
    EXPECT_NE(events->eventFlags[400], 0);
    EXPECT_TRUE(eventtest::FileExists("data/OD03.txt"));

    // Again, from the corridor: no batch runs a second time, and no map is written.
    events->eventFlags[400] = 2;
    std::vector<int> flags(events->eventFlags, events->eventFlags + kEventFlags);
    labyrinth->Floor = 5;
    labyrinth->EndlessMode = 1;
    CEvent1 again(events.get(), 40, 41, 1, 302);
    ASSERT_EQ(RunPrompt(*this, again, PAD_INPUT_1, &calls), 1);
    EXPECT_EQ(labyrinth->Floor, 4);
    EXPECT_TRUE(std::equal(flags.begin(), flags.end(), events->eventFlags));
    EXPECT_FALSE(eventtest::FileExists("data/OD05.txt"));
}

TEST_F(SystemEvents, ArrowCellsTurnThePartyAndHandItToTheSlide)
{
    struct Case {
        int number;
        int facing;
    };
    const Case cases[] = {{17, 1}, {18, 2}, {19, 4}, {20, 8}};
    for (const Case& c : cases) {
        labyrinth->Facing = 0;
        labyrinth->LabyrinthState = 1;
        events->StartEvent(c.number, 5, 5, 0);
        ASSERT_NE(events->runningEvent, nullptr);
        EXPECT_EQ(events->runningEvent->Symbol, c.number - 1);
        EXPECT_EQ(events->runningEvent->Update(), 1) << c.number;
        EXPECT_EQ(labyrinth->Facing, c.facing) << c.number;
        EXPECT_EQ(labyrinth->LabyrinthState, 100) << c.number;
    }
}

// Runs the placed crossing until it returns something other than 0; counts the calls.
int RunCrossing(eventtest::EventWorld& world, CEvent& event, int* calls)
{
    int result = 0;
    *calls = 0;
    while (result == 0 && *calls < 1000) {
        world.Hold(0);
        result = event.Update();
        ++*calls;
    }
    return result;
}

TEST_F(SystemEvents, AWindCrossingCarriesThePartyOverItsGapOnceItsStoryAllowsIt)
{
    for (int x = 0; x < kFloorSize; ++x) {
        for (int y = 0; y < kFloorSize; ++y) labyrinth->TerrainGrid[x][y] = CELL_PASSAGE;
    }
    labyrinth->Floor = 21;
    labyrinth->PosX = 24;
    labyrinth->PosY = 26;
    labyrinth->Facing = 4;
    events->eventFlags[2115] = 2;
    CEvent21 crossing(events.get(), 24, 26, 21, 13);
    EXPECT_EQ(crossing.Trigger, 1);
    EXPECT_EQ(crossing.Symbol, 22);
    int calls = 0;
    EXPECT_EQ(RunCrossing(*this, crossing, &calls), 1);
    // 13 cells of 9 frames, plus the set-up's two frames and the landing's one.
    EXPECT_EQ(calls, 13 * 9 + 3);
    EXPECT_EQ(labyrinth->PosX, 24);
    EXPECT_EQ(labyrinth->PosY, 39);
    EXPECT_EQ(labyrinth->Facing, 4);
    // Only the landing cell and its neighbours are revealed, not the cells flown over.
    EXPECT_NE(labyrinth->AutomapGrid[24][39], 0);
    EXPECT_NE(labyrinth->AutomapGrid[24][40], 0);
    EXPECT_EQ(labyrinth->AutomapGrid[24][32], 0);

    // Frame 5 of a cell: the grid slides by twice the truncated steps (6 and 3) against the
    // facing, and the view is drawn at twice a step's timer.
    labyrinth->PosY = 26;
    CEvent21 again(events.get(), 24, 26, 21, 13);
    for (int i = 0; i < 6; ++i) {
        Hold(0);
        again.Update();
    }
    KitTest_SetRecording(true);
    again.Update();
    const std::vector<std::string> log = KitTest_TakeLog();
    KitTest_SetRecording(false);
    ASSERT_EQ(again.Frame, 5);
    char grid[64];
    snprintf(grid, sizeof grid, "DrawRotaGraph(412, 294, 1, 0, %d,", labyrinth->pictures.GridBase);
    bool found = false;
    for (const std::string& line : log) found = found || line.rfind(grid, 0) == 0;
    EXPECT_TRUE(found) << grid;

    // The second kind waits for its own flag.
    labyrinth->PosY = 26;
    CEvent21 other(events.get(), 24, 26, 21, 1013);
    EXPECT_EQ(RunCrossing(*this, other, &calls), 0) << "without flag 2314 the message waits for decide";
    EXPECT_EQ(other.Phase, 200);
}

TEST_F(SystemEvents, AWindCrossingStopsAtTheFloorsEdge)
{
    for (int x = 0; x < kFloorSize; ++x) labyrinth->TerrainGrid[x][3] = CELL_PASSAGE;
    labyrinth->PosX = 5;
    labyrinth->PosY = 3;
    labyrinth->Facing = 8;
    events->eventFlags[2115] = 2;
    CEvent21 crossing(events.get(), 5, 3, 21, 59);
    int calls = 0;
    EXPECT_EQ(RunCrossing(*this, crossing, &calls), 1);
    EXPECT_EQ(labyrinth->PosX, 0);
    EXPECT_EQ(labyrinth->PosY, 3);
}

TEST_F(SystemEvents, ATooWeakWindShowsItsMessageAndLeavesThePartyInPlace)
{
    labyrinth->PosX = 24;
    labyrinth->PosY = 26;
    labyrinth->Facing = 4;
    events->eventFlags[2115] = 1;  // armed, not done
    CEvent21 crossing(events.get(), 24, 26, 21, 13);
    KitTest_SetRecording(true);
    int result = 0;
    int calls = 0;
    int decideCall = -1;
    while (result == 0 && calls < 100) {
        // Decide is refused before the message's tenth frame, then taken.
        const bool press = crossing.Phase == 200 && (crossing.Frame == 5 || crossing.Frame == 9);
        Hold(press ? PAD_INPUT_1 : 0);
        if (press && crossing.Frame == 9) decideCall = calls;
        result = crossing.Update();
        ++calls;
        if (calls == 2) {
            // The message's first frame: the three lines under the panel at alpha 50.
            const std::vector<std::string> log = KitTest_TakeLog();
            const auto rows = Rows(log);
            ASSERT_EQ(rows.size(), 3u);
            EXPECT_EQ(rows[0].first, 264);
            EXPECT_EQ(rows[1].first, 282);
            EXPECT_EQ(rows[2].first, 300);
        }
    }
    KitTest_SetRecording(false);
    EXPECT_EQ(result, 1);
    // Decide on the message's frame 10, ten frames fading out, the ending's frame.
    EXPECT_EQ(calls, decideCall + 1 + 10 + 1);
    EXPECT_EQ(labyrinth->PosX, 24);
    EXPECT_EQ(labyrinth->PosY, 26);
    EXPECT_EQ(events->eventFlags[2115], 1);
}

}  // namespace

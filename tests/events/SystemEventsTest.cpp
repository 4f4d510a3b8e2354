// The system events of the floors: stairs and arrow cells.
#include <sys/stat.h>

#include <cstring>
#include <memory>
#include <vector>

#include "events/system/SystemEvents.h"
#include "tests/events/EventWorld.h"

namespace {

using SystemEvents = eventtest::EventWorld;

bool FileExists(const char* path)
{
    struct stat st;
    return stat(path, &st) == 0;
}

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
    EXPECT_TRUE(FileExists("data/OD14.txt"));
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
    EXPECT_FALSE(FileExists("data/OD03.txt"));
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
    EXPECT_TRUE(FileExists("data/OD03.txt"));

    // Again, from the corridor: no batch runs a second time, and no map is written.
    events->eventFlags[400] = 2;
    std::vector<int> flags(events->eventFlags, events->eventFlags + kEventFlags);
    labyrinth->Floor = 5;
    labyrinth->EndlessMode = 1;
    CEvent1 again(events.get(), 40, 41, 1, 302);
    ASSERT_EQ(RunPrompt(*this, again, PAD_INPUT_1, &calls), 1);
    EXPECT_EQ(labyrinth->Floor, 4);
    EXPECT_TRUE(std::equal(flags.begin(), flags.end(), events->eventFlags));
    EXPECT_FALSE(FileExists("data/OD05.txt"));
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

}  // namespace

// Pits and updrafts: their destinations on the ordinary floors, the corridor's pits from a maze
// level to the rest floor and on to the next level with the exit bonus, and the pit that ends
// the play.
#include <sys/stat.h>

#include <memory>
#include <string>
#include <vector>

#include "core/CTitleScene.h"
#include "events/system/SystemEvents.h"
#include "tests/events/EventWorld.h"

namespace {

class Pits : public eventtest::EventWorld {
public:
    // The labyrinth, roster and system are linked so that pit events reach each other's state. A
    // fresh data folder receives the map files.
    void SetUp() override
    {
        EventWorld::SetUp();
        labyrinth->events = events.get();
        labyrinth->roster = roster.get();
        roster->system = system.get();
        dir = std::make_unique<coretest::ScopedGameDir>();
        dir->MakeDirs("data");
    }
    void TearDown() override
    {
        // The directory is released before the world is torn down.
        dir.reset();
        EventWorld::TearDown();
    }
    // Runs an event until it returns something other than 0, answering its prompt with the given
    // bits on the prompt's frame 10 and pressing decide on the bonus's frame 10; counts the calls.
    int Run(CEvent& event, int answerBits, int* calls)
    {
        // The 300-call cap keeps a stuck event from looping forever.
        int result = 0;
        *calls = 0;
        while (result == 0 && *calls < 300) {
            // No answer is given on the very first call. The prompt is answered when the frame
            // before the update is 9, and the bonus is accepted the same way in phase 110.
            const bool prompt = event.Phase <= 1 && event.Frame == 9 && *calls >= 1;
            const bool bonus = event.Phase == 110 && event.Frame == 9;
            // On every other call nothing is held, so each answer or decide is a fresh press.
            Hold(prompt ? answerBits : bonus ? PAD_INPUT_1 : 0);
            result = event.Update();
            ++*calls;
        }
        return result;
    }
    static bool FileExists(const char* path)
    {
        struct stat st;
        // True whenever stat succeeds, so a directory at the path counts too.
        return stat(path, &st) == 0;
    }
    std::unique_ptr<coretest::ScopedGameDir> dir;
};

TEST_F(Pits, PitsAndUpdraftsTakeThePartyToTheirCodesDestination)
{
    struct Case {
        int number;
        int code;
        int floor, x, y, facing;
    };
    const Case cases[] = {
        {16, 5001, 1, 70, 61, 1},
        {15, 4901, 48, 59, 65, 2},
        {16, 4901, 50, 39, 63, 2},
        {15, 9999, 49, 30, 31, 8},  // not in the table: the same floor and cell
    };
    for (const Case& c : cases) {
        // The trace joins number and code, for example 1504901 for event 15 with code 4901, so a
        // failure names both.
        SCOPED_TRACE(c.number * 100000 + c.code);
        labyrinth->Floor = 49;
        labyrinth->EndlessMode = 0;
        labyrinth->PosX = 30;
        labyrinth->PosY = 31;
        labyrinth->Facing = 8;
        labyrinth->LabyrinthState = 1;
        system->yesNoCursor = 1;  // both preset Yes whatever the last prompt left
        // The file is removed first, so the check below sees this case's own write.
        remove("data/OD49.txt");
        std::unique_ptr<CEvent> event;
        if (c.number == 15)
            event = std::make_unique<CEvent15>(events.get(), 30, 31, 15, c.code);
        else
            event = std::make_unique<CEvent16>(events.get(), 30, 31, 16, c.code);
        EXPECT_EQ(event->Trigger, 2);
        // Pit and updraft differ only in symbol here; with code 4901, the pit leads to floor 48
        // and the updraft to floor 50.
        EXPECT_EQ(event->Symbol, c.number == 15 ? 20 : 21);
        int calls = 0;
        EXPECT_EQ(Run(*event, PAD_INPUT_1, &calls), 1);
        // The pit spends one first frame before it asks.
        EXPECT_EQ(calls, (c.number == 15 ? 1 : 0) + 10 + 60);
        EXPECT_EQ(labyrinth->Floor, c.floor);
        EXPECT_EQ(labyrinth->PosX, c.x);
        EXPECT_EQ(labyrinth->PosY, c.y);
        EXPECT_EQ(labyrinth->Facing, c.facing);
        EXPECT_EQ(labyrinth->LabyrinthState, 0);
        EXPECT_EQ(system->sceneTimer, 0);
        // The map of the floor being left is written even when the code has no row and the party
        // stays in place.
        EXPECT_TRUE(FileExists("data/OD49.txt"));
    }
}

TEST_F(Pits, DecliningChangesNothing)
{
    for (int number : {15, 16}) {
        for (int answer : {PAD_INPUT_2, 0}) {
            labyrinth->Floor = 48;
            labyrinth->PosX = 40;
            labyrinth->PosY = 41;
            labyrinth->EndlessMode = 0;
            std::unique_ptr<CEvent> event;
            if (number == 15)
                event = std::make_unique<CEvent15>(events.get(), 40, 41, 15, 4901);
            else
                event = std::make_unique<CEvent16>(events.get(), 40, 41, 16, 4901);
            int calls = 0;
            int result = 0;
            if (answer == PAD_INPUT_2) {
                result = Run(*event, answer, &calls);
            } else {
                // Decide on No: the cursor is moved to No first.
                for (int i = 0; i < 10 + (number == 15); ++i) {
                    Hold(0);
                    event->Update();
                }
                Hold(PAD_INPUT_RIGHT);
                event->Update();
                Hold(0);
                event->Update();
                Hold(PAD_INPUT_1);
                result = event->Update();
            }
            EXPECT_EQ(result, 1) << number;
            EXPECT_EQ(labyrinth->Floor, 48);
            EXPECT_EQ(labyrinth->PosX, 40);
            // Declining leaves the floor, the cell and the map file untouched.
            EXPECT_FALSE(FileExists("data/OD48.txt"));
        }
    }
}

TEST_F(Pits, TheLastPitEndsThePlayAtTheTitle)
{
    CTitleScene title;
    title.system = system.get();
    // Nonzero title values make their reset to 1 and 0 visible at the end.
    title.titleState = 20;
    title.menuTimer = 77;
    system->title = &title;
    system->sceneState = SCENE_EVENT;
    labyrinth->Floor = 47;
    labyrinth->PosX = 60;
    labyrinth->PosY = 49;
    CEvent15 pit(events.get(), 60, 49, 15, 4701);
    int calls = 0;
    Hold(0);
    pit.Update();
    // Idles until phase 1, frame 9, so the decide pressed next lands on the prompt.
    while (!(pit.Phase == 1 && pit.Frame == 9)) {
        Hold(0);
        pit.Update();
    }
    Hold(PAD_INPUT_1);
    EXPECT_EQ(pit.Update(), 0);
    // The fall of phase 10 lasts 60 calls. The last pit then enters phase 5000 instead of moving
    // the party, and it writes no map.
    for (calls = 0; pit.Phase == 10 && calls < 100; ++calls) {
        Hold(0);
        EXPECT_EQ(pit.Update(), 0);
    }
    EXPECT_EQ(calls, 60);
    EXPECT_EQ(pit.Phase, 5000);
    EXPECT_FALSE(FileExists("data/OD47.txt"));
    EXPECT_EQ(labyrinth->Floor, 47);
    EXPECT_EQ(labyrinth->PosX, 60);
    EXPECT_EQ(labyrinth->PosY, 49);

    // The final picture comes out of black; a key before frame 120 does nothing.
    KitTest_SetRecording(true);
    for (int f = 1; f <= 50; ++f) {
        Hold(0);
        pit.Update();
    }
    KitTest_SetRecording(false);
    const auto log = KitTest_TakeLog();
    // A half-alpha blend at 150 within the first 50 frames shows the picture fading in.
    EXPECT_GE(coretest::Find(log, coretest::Call("SetDrawBlendMode", {DX_BLENDMODE_ALPHA, 150})), 0);
    for (int f = 51; f < 120; ++f) {
        // Button 2 is pressed on every even frame, so each press is fresh and is ignored only
        // because of the frame.
        Hold(f % 2 == 0 ? PAD_INPUT_2 : 0);
        pit.Update();
    }
    EXPECT_EQ(pit.Phase, 5000);
    Hold(PAD_INPUT_2);
    // The 120th frame's press moves the pit to phase 5010.
    pit.Update();
    ASSERT_EQ(pit.Phase, 5010);
    // 149 calls stay in the event scene. The 150th switches to the title, resets the timer and
    // title state and sets background music 1.
    for (int f = 1; f < 150; ++f) {
        Hold(0);
        EXPECT_EQ(pit.Update(), 0);
    }
    EXPECT_EQ(system->sceneState, SCENE_EVENT);
    Hold(0);
    EXPECT_EQ(pit.Update(), 0);
    EXPECT_EQ(system->sceneState, SCENE_TITLE);
    EXPECT_EQ(system->sceneTimer, 0);
    EXPECT_EQ(system->currentBgm, 1);
    EXPECT_EQ(title.titleState, 1);
    EXPECT_EQ(title.menuTimer, 0);
    EXPECT_EQ(labyrinth->Floor, 47);
    EXPECT_EQ(labyrinth->PosX, 60);
    // The title scene is a local, so the system's pointer to it is cleared before it is destroyed.
    system->title = nullptr;
}

TEST_F(Pits, TheMazeExitLeadsToTheRestFloorWithItsBonusWhenNoAltarIsLeft)
{
    struct Case {
        std::vector<int> left;  // the events still placed on the level
        bool bonus;
    };
    const Case cases[] = {
        {{15, 92, 28, 29, 98, 99, 65}, true},
        {{15, 93}, false},
        {{97, 28}, false},
    };
    for (const Case& c : cases) {
        // For example, seven events ending with 65 give trace 765.
        SCOPED_TRACE(c.left.size() * 100 + (c.left.empty() ? 0 : c.left.back()));
        for (CEvent*& slot : events->placedEvents) {
            DeleteEvent(slot);
            slot = nullptr;
        }
        // The events are placed side by side from 55,55. Neither case that includes 93 or 97 gets
        // the bonus.
        for (size_t i = 0; i < c.left.size(); ++i) events->PlaceEvent(c.left[i], 55 + int(i), 55, 0);
        labyrinth->EndlessMode = 1;
        labyrinth->Floor = 5;
        labyrinth->Facing = 2;
        labyrinth->CorridorSteps = 37;
        labyrinth->CorridorBonusSteps = 12;
        labyrinth->CorridorTokens = 3;
        labyrinth->CorridorRestCount = 2;
        labyrinth->FState = 1040;
        labyrinth->EnemyLv = 999;
        labyrinth->EncounterGauge = 350;
        labyrinth->EncounterFactor = 20;
        labyrinth->FloorBuffs[0] = FloorBuff{1, 20};
        labyrinth->FloorBuffs[3] = FloorBuff{3, 10};
        // Buffs with floors left count down by one, and one at 1 is cleared to 0 and 0.
        labyrinth->FloorBuffs[8] = FloorBuff{0, 40};  // no floors left: kept as it is
        ItemStock::count[862] = 4;
        ItemStock::obtained[862] = 0;
        // Param 10000 is the maze level's exit pit.
        CEvent15 pit(events.get(), 60, 60, 15, 10000);
        KitTest_SetRecording(true);
        int calls = 0;
        EXPECT_EQ(Run(pit, PAD_INPUT_1, &calls), 1);
        KitTest_SetRecording(false);
        const auto sounds = coretest::Only(KitTest_TakeLog(), {"PlaySoundMem"});
        // The bonus adds 10 calls, one more item 862 and one sound.
        EXPECT_EQ(calls, 1 + 10 + 1 + (c.bonus ? 10 : 0) + 60);
        EXPECT_EQ(ItemStock::count[862], c.bonus ? 5 : 4);
        EXPECT_EQ(ItemStock::obtained[862], c.bonus ? 1 : 0);
        EXPECT_EQ(sounds.size(), c.bonus ? 1u : 0u);

        // The party arrives on the rest floor, endless mode 2, at 60,67 facing 0. Tokens become
        // 40, the rest count rises from 2 to 3, and the enemy level is set to 215.
        EXPECT_EQ(labyrinth->EndlessMode, 2);
        EXPECT_EQ(labyrinth->Floor, 5);
        EXPECT_EQ(labyrinth->PosX, 60);
        EXPECT_EQ(labyrinth->PosY, 67);
        EXPECT_EQ(labyrinth->Facing, 0);
        EXPECT_EQ(labyrinth->FState, 0);
        EXPECT_EQ(labyrinth->EnemyLv, 215);
        EXPECT_EQ(labyrinth->EncounterGauge, 0);
        EXPECT_EQ(labyrinth->EncounterFactor, 0);
        EXPECT_EQ(labyrinth->CorridorTokens, 40);
        EXPECT_EQ(labyrinth->CorridorRestCount, 3);
        EXPECT_EQ(labyrinth->LabyrinthState, 0);
        EXPECT_EQ(system->sceneTimer, 0);
        EXPECT_EQ(labyrinth->FloorBuffs[0].floorsLeft, 0);
        EXPECT_EQ(labyrinth->FloorBuffs[0].value, 0);
        EXPECT_EQ(labyrinth->FloorBuffs[3].floorsLeft, 2);
        EXPECT_EQ(labyrinth->FloorBuffs[3].value, 10);
        EXPECT_EQ(labyrinth->FloorBuffs[8].value, 40);
        // The corridor writes no map for floor 5.
        EXPECT_FALSE(FileExists("data/OD05.txt"));
        const CEvent* exit = nullptr;
        // The last placed event 15 must carry param 20000, the rest floor's own pit.
        for (const CEvent* e : events->placedEvents) {
            if (e != nullptr && e->Number == 15) exit = e;
        }
        ASSERT_NE(exit, nullptr);
        EXPECT_EQ(exit->Param, 20000);
    }
}

TEST_F(Pits, TheRestFloorsPitBuildsTheNextLevel)
{
    struct Case {
        int floor;
        int deepest;
        int rest;
        int nextFloor;
        int nextDeepest;
        int enemyLevel;
    };
    const Case cases[] = {
        {9, 3, 9, 10, 9, 250},     // 230 raised by 9 %
        {10, 12, 1, 11, 12, 235},  // the deepest level stays
        {31, 20, 4, 31, 31, 304},  // the last level repeats
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.floor);
        labyrinth->EndlessMode = 2;
        labyrinth->Floor = c.floor;
        labyrinth->CorridorRestCount = c.rest;
        labyrinth->EncounterGauge = 100;
        // The deepest level afterwards is the larger of this value and the floor left: 9 over 3,
        // 12 over 10, and 31 over 20.
        roster->words[Word::corridorLevel] = c.deepest;
        labyrinth->LoadEndlessRestFloor(c.floor);
        // The rest count is set again after the load, so the pit sees the case's value whatever
        // the load does to it.
        labyrinth->CorridorRestCount = c.rest;
        CEvent15 pit(events.get(), 60, 53, 15, 20000);
        // The budget, then a bonus chance that misses; the maze takes the seeded draws.
        KitTest_SeedRand(c.floor);
        int result = 0;
        for (int i = 0; i < 71 && result == 0; ++i) {
            Hold(pit.Phase == 1 && pit.Frame == 9 ? PAD_INPUT_1 : 0);
            if (pit.Phase == 200 && pit.Frame == 59) KitTest_QueueRand({50, 99});
            result = pit.Update();
        }
        EXPECT_EQ(result, 1);
        EXPECT_EQ(labyrinth->EndlessMode, 1);
        // The next floor is the floor left plus one, capped at 31. For the first case, the enemy
        // level is 230 × 1.09 = 250.7, kept as 250.
        EXPECT_EQ(labyrinth->Floor, c.nextFloor);
        EXPECT_EQ(roster->words[Word::corridorLevel], c.nextDeepest);
        EXPECT_EQ(labyrinth->FState, 0);
        EXPECT_EQ(labyrinth->CorridorSteps, 200);
        EXPECT_EQ(labyrinth->EnemyLv, c.enemyLevel);
        EXPECT_EQ(labyrinth->EncounterGauge, 0);
        EXPECT_EQ(labyrinth->EncounterFactor, 20);
        EXPECT_EQ(labyrinth->LabyrinthState, 0);
        // The party must stand on open, revealed ground of the new maze.
        EXPECT_EQ(labyrinth->TerrainGrid[labyrinth->PosX][labyrinth->PosY], 1);
        EXPECT_EQ(labyrinth->AutomapGrid[labyrinth->PosX][labyrinth->PosY], 1);
        int pits = 0;
        // The new level holds exactly one exit pit with param 10000.
        for (const CEvent* e : events->placedEvents) pits += e != nullptr && e->Number == 15 && e->Param == 10000;
        EXPECT_EQ(pits, 1);
    }
}

}  // namespace

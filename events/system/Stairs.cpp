// The script the stairs up and down share, with the destination tables of their stair codes.
#include "Kit.h"
#include "core/CGameSystem.h"
#include "events/CEvent.h"
#include "events/CEventManager.h"
#include "events/system/Stairs.h"
#include "labyrinth/CLabyrinth.h"

namespace {

// The two tables are separate: code 2201 leads to floor 23 up and to floor 21 down.
constexpr StairRow kStairsUp[] = {
    {100, 2, 84, 60, 8},
    {101, 2, 40, 87, 2},
    {102, 2, 74, 51, 4},
    {203, 3, 38, 37, 4},
    {204, 3, 55, 56, 8},
    {302, 4, 60, 72, 1},
    {303, 4, 48, 73, 8},
    {304, 4, 72, 73, 2},
    {403, 5, 38, 38, 4},
    {404, 5, 56, 57, 4},
    {405, 5, 64, 57, 4},
    {503, 6, 57, 78, 8},
    {504, 6, 52, 56, 4},
    {505, 6, 57, 55, 8},
    {506, 6, 75, 32, 1},
    {604, 7, 45, 40, 4},
    {701, 8, 28, 27, 1},
    {702, 8, 63, 20, 1},
    {802, 9, 47, 63, 1},
    {803, 9, 70, 69, 4},
    {804, 9, 48, 68, 2},
    {811, 9, 79, 27, 2},
    {903, 10, 50, 32, 4},
    {911, 10, 115, 116, 8},
    {1001, 11, 22, 78, 1},
    {1011, 11, 93, 24, 4},
    {1012, 11, 93, 91, 4},
    {1101, 12, 50, 26, 4},
    {1111, 12, 59, 77, 8},
    {1201, 13, 50, 73, 1},
    {1211, 13, 43, 84, 4},
    {1301, 14, 52, 31, 1},
    {1302, 14, 48, 31, 1},
    {1303, 14, 59, 66, 1},
    {1304, 14, 51, 22, 1},
    {1305, 14, 48, 27, 1},
    {1312, 14, 98, 57, 4},
    {1313, 14, 96, 106, 1},
    {1405, 15, 77, 77, 1},
    {1406, 15, 22, 68, 1},
    {1407, 15, 23, 30, 1},
    {1408, 15, 39, 25, 1},
    {1413, 15, 98, 69, 4},
    {1414, 15, 83, 95, 8},
    {1415, 15, 70, 95, 0},
    {1504, 16, 78, 32, 4},
    {1505, 16, 32, 32, 2},
    {1513, 16, 80, 103, 1},
    {1602, 17, 56, 57, 4},
    {1701, 18, 30, 79, 1},
    {1801, 19, 49, 33, 1},
    {1901, 20, 32, 79, 1},
    {1902, 20, 87, 79, 1},
    {1903, 20, 60, 79, 4},
    {2003, 21, 60, 83, 1},
    {2101, 22, 60, 66, 4},
    {2201, 23, 60, 61, 4},
    {2301, 24, 60, 55, 1},
    {2302, 24, 36, 61, 1},
    {2303, 24, 84, 86, 4},
    {2304, 24, 78, 56, 2},
    {2305, 24, 75, 89, 4},
    {2306, 24, 60, 75, 1},
    {2307, 24, 43, 97, 4},
    {2401, 25, 65, 65, 2},
    {2501, 26, 55, 44, 8},
    {2502, 26, 70, 59, 2},
    {2503, 26, 51, 75, 4},
    {2504, 26, 76, 75, 2},
    {2505, 26, 42, 89, 4},
    {2506, 26, 37, 38, 4},
    {2507, 26, 65, 26, 4},
    {2508, 26, 92, 37, 8},
    {2509, 26, 65, 104, 1},
    {2510, 26, 37, 92, 1},
};

// In every row of this table the code's hundreds are one more than the destination floor, so code
// 1402 leads down to floor 13, cell (59, 66). Unlike the up table, no row here has facing 0.
constexpr StairRow kStairsDown[] = {
    {200, 1, 71, 65, 2},
    {201, 1, 55, 56, 4},
    {202, 1, 45, 86, 2},
    {300, 2, 40, 47, 4},
    {301, 2, 55, 60, 2},
    {400, 3, 64, 62, 1},
    {401, 3, 50, 71, 2},
    {402, 3, 78, 71, 8},
    {500, 4, 37, 37, 2},
    {501, 4, 56, 51, 4},
    {502, 4, 64, 51, 4},
    {600, 5, 60, 81, 4},
    {601, 5, 56, 69, 4},
    {602, 5, 64, 69, 4},
    {603, 5, 82, 38, 4},
    {700, 6, 52, 73, 4},
    {800, 7, 30, 25, 8},
    {801, 7, 58, 20, 1},
    {900, 8, 47, 50, 4},
    {901, 8, 68, 77, 8},
    {902, 8, 47, 77, 2},
    {912, 8, 78, 21, 4},
    {1000, 9, 47, 43, 1},
    {1013, 9, 111, 111, 8},
    {1100, 10, 22, 78, 1},
    {1112, 10, 99, 15, 4},
    {1113, 10, 94, 92, 4},
    {1200, 11, 50, 34, 1},
    {1210, 11, 68, 84, 4},
    {1300, 12, 50, 80, 1},
    {1311, 12, 41, 77, 2},
    {1400, 13, 51, 30, 1},
    {1401, 13, 49, 30, 1},
    {1402, 13, 59, 66, 1},
    {1403, 13, 52, 21, 1},
    {1404, 13, 48, 27, 1},
    {1411, 13, 98, 57, 4},
    {1412, 13, 96, 108, 4},
    {1500, 14, 78, 77, 1},
    {1501, 14, 22, 68, 2},
    {1502, 14, 22, 30, 4},
    {1503, 14, 40, 25, 2},
    {1511, 14, 98, 67, 1},
    {1512, 14, 84, 95, 8},
    {1514, 14, 57, 97, 4},
    {1600, 15, 76, 23, 4},
    {1601, 15, 22, 23, 2},
    {1611, 15, 79, 95, 2},
    {1700, 16, 55, 55, 4},
    {1800, 17, 32, 82, 1},
    {1900, 18, 55, 35, 1},
    {2000, 19, 22, 78, 1},
    {2001, 19, 77, 78, 1},
    {2002, 19, 50, 84, 1},
    {2100, 20, 60, 113, 1},
    {2201, 21, 60, 109, 1},
    {2301, 22, 60, 57, 4},
    {2401, 23, 60, 55, 1},
    {2402, 23, 37, 62, 2},
    {2403, 23, 83, 85, 8},
    {2404, 23, 76, 56, 8},
    {2405, 23, 74, 88, 8},
    {2406, 23, 60, 75, 1},
    {2407, 23, 44, 96, 2},
    {2501, 24, 37, 101, 1},
    {2601, 25, 56, 45, 4},
    {2602, 25, 70, 59, 2},
    {2603, 25, 50, 74, 8},
    {2604, 25, 75, 74, 1},
    {2605, 25, 42, 89, 4},
    {2606, 25, 36, 37, 8},
    {2607, 25, 65, 26, 4},
    {2608, 25, 93, 38, 4},
    {2609, 25, 65, 104, 1},
    {2610, 25, 38, 93, 2},
};

// Only the alert picture is listed because the stairs draw no scene of their own; RunStairs draws
// the prompt and the fade itself.
constexpr EventPicture kPictures[] = {{0, "img1/Event/Alert.png"}};
constexpr EventLayout kLayout = {DIM_NONE, kPictures, 1, {-1, -1, -1}, 0, 1, {-1, 0, 0}, 0, -1};

}  // namespace

const StairRow* FindStairDestination(bool up, int code)
{
    // FindStair stops at the first row with a matching code, so a duplicated code would hide its
    // later rows. A code found in only one table gives nullptr for the other direction.
    return up ? FindStair(kStairsUp, code) : FindStair(kStairsDown, code);
}

int RunStairs(CEvent& event, bool up)
{
    // The row is looked up on every frame, before the phase is checked. An unknown code gives
    // nullptr, and TakeFloorExit then reloads the current floor on the same cell.
    const StairRow* row = FindStairDestination(up, event.Param);
    const char* question = up ? "上の階層に移動しますか？" : "下の階層に移動しますか？";
    event.BeginFrame(kLayout);
    // Phase 0 returns whatever the Yes/No prompt returns. Only phase 10 runs the fade, and every
    // other phase returns 0.
    if (event.Phase == 0) return event.RunYesNoPrompt(question);
    if (event.Phase != 10) return 0;

    // The question is redrawn at rest under the dim so it darkens with the rest of the screen.
    event.DrawPromptAtRest(question, nullptr, nullptr, 0);
    // The dim rises by 5 per frame, so it passes 255 at frame 51. The move waits until frame 60.
    DimScreen(5 * event.Frame);
    if (event.Frame < 60) return 0;
    // armStory is true only when climbing, so going down never arms the story of floors 4 or 7.
    return TakeFloorExit(event, row, up);
}

int TakeFloorExit(CEvent& event, const StairRow* row, bool armStory)
{
    CLabyrinth* labyrinth = event.Labyrinth;
    CEventManager* manager = event.Manager;
    // The automap has to be written before Floor is overwritten, or it would be saved under the
    // destination floor.
    if (labyrinth->EndlessMode == 0) labyrinth->WriteAutomap(labyrinth->Floor);
    if (row != nullptr) {
        labyrinth->Floor = row->floor;
        labyrinth->PosX = row->x;
        labyrinth->PosY = row->y;
        if (row->facing != 0) labyrinth->Facing = row->facing;
    }
    // The check reads the floor just set from the row. While eventFlags[400] stays 0, every climb
    // onto floor 4 arms these flags again.
    if (armStory && labyrinth->Floor == 4 && manager->eventFlags[400] == 0) manager->ArmFloors4To6Flags();
    if (armStory && labyrinth->Floor == 7 && manager->eventFlags[700] == 0) {
        // A first climb to floor 7 arms two sets of flags, in this order.
        manager->ArmFloors7To20Flags();
        manager->ArmLateFloorFlags();
    }
    // The floor is loaded only after its number and cell are set, and the surroundings are
    // revealed only after the load, so the reveal marks the new floor around the new cell.
    labyrinth->LoadFloor(labyrinth->Floor);
    labyrinth->LabyrinthState = 0;
    event.System->sceneTimer = 0;
    labyrinth->RevealAround(labyrinth->PosX, labyrinth->PosY);
    // The result is always 1.
    return 1;
}

// A narrow stand-in for the endless corridor's floor set-up until its own code is written: an
// open square room with the party at its centre, the corridor's tint, factor and run values.
#include "Kit.h"
#include "events/CEvent.h"
#include "events/CEventManager.h"
#include "labyrinth/CLabyrinth.h"

void CLabyrinth::LoadEndlessFloor(int kind)
{
    EncounterFactor = kind < 1 ? 0 : 20;
    FloorTint[0] = 75;
    FloorTint[1] = 0;
    FloorTint[2] = 150;
    CorridorSteps = 150 + GetRand(100);
    CorridorBonusSteps = 0;
    CorridorStepLimit = 400;
    FState = 0;
}

void CLabyrinth::GenerateMaze(int /*level*/)
{
    for (int x = 0; x < kFloorSize; ++x) {
        for (int y = 0; y < kFloorSize; ++y) {
            const bool open = x >= 50 && x <= 70 && y >= 50 && y <= 70;
            TerrainGrid[x][y] = open ? CELL_PASSAGE : CELL_ROCK;
            DecorationGrid[x][y] = 0;
            AutomapGrid[x][y] = 0;
        }
    }
    if (events != nullptr) {
        for (CEvent*& slot : events->placedEvents) {
            DeleteEvent(slot);
            slot = nullptr;
        }
    }
    PosX = 60;
    PosY = 60;
}

int CLabyrinth::ComputeEndlessLevel(int floor, int raise)
{
    int level = floor < 1 ? 200 : 200 + 3 * floor;
    level += level * raise / 100;
    if (FState >= 1000 && FState < 2000) level += level * (FState - 1000) / 100;
    return level;
}

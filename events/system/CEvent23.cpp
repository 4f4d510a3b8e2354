// Push block: faced and pushed, it slides one cell away from the party onto open ground.
#include "core/CGameSystem.h"
#include "events/CEventManager.h"
#include "events/system/SystemEvents.h"
#include "labyrinth/CLabyrinth.h"

namespace {

constexpr EventPicture kPictures[] = {{0, "img1/Event/Alert.png"}};
constexpr EventLayout kLayout = {DIM_NONE, kPictures, 1, {-1, -1, -1}, 0, 1, {-1, 0, 0}, 0, -1};

// Work entries: the push direction (facing bits) and whether the block can move.
constexpr int kDirection = 0;
constexpr int kMovable = 1;

struct Push {
    int direction;
    int dx;
    int dy;
};

// In the order the party's side is tested: block north, east, south, west of the party.
constexpr Push kPushes[] = {{1, 0, -1}, {2, 1, 0}, {4, 0, 1}, {8, -1, 0}};

const Push* FindPush(int direction)
{
    for (const Push& push : kPushes) {
        if (push.direction == direction) return &push;
    }
    return nullptr;
}

// A cell outside the grid counts as rock, so a block on the edge never leaves the map.
bool IsOpenGround(const CLabyrinth& labyrinth, int x, int y)
{
    if (x < 0 || y < 0 || x >= kFloorSize || y >= kFloorSize) return false;
    return labyrinth.TerrainGrid[x][y] != 0;
}

}  // namespace

CEvent23::CEvent23(CEventManager* manager, int x, int y, int number)
{
    Attach(manager, x, y, number, 0, 3, 23);
}

int CEvent23::Update()
{
    BeginFrame(kLayout);
    switch (Phase) {
    case 0: {
        Work[kDirection] = 0;
        Work[kMovable] = 0;
        for (const Push& push : kPushes) {
            if (CellX == Labyrinth->PosX + push.dx && CellY == Labyrinth->PosY + push.dy) {
                Work[kDirection] = push.direction;
                Work[kMovable] = IsOpenGround(*Labyrinth, CellX + push.dx, CellY + push.dy) ? 1 : 0;
                break;
            }
        }
        Phase = Work[kMovable] == 1 ? 100 : 200;
        Frame = 0;
        return 0;
    }
    case 100: {
        if (Frame < 40) return 0;
        const Push* push = FindPush(Work[kDirection]);
        int slot = System->triggerSlot;
        if (push != nullptr && slot >= 0 && slot < kPlacedEventSlots) {
            if (CEvent* block = Manager->placedEvents[slot]) {
                block->CellX += push->dx;
                block->CellY += push->dy;
            }
        }
        return 1;
    }
    case 200:
        return 1;
    }
    return 0;
}

// The endless corridor's floors: a random maze per level with its altars, caches and exit pit,
// the fixed rest floor between levels, the floor bonus, the enemy level and the buff lights.
// Every random draw is made in a fixed order, so a scripted run repeats exactly.
#include <cstdio>
#include <cstring>

#include "Kit.h"
#include "core/SaveFiles.h"
#include "events/CEvent.h"
#include "events/CEventManager.h"
#include "labyrinth/CLabyrinth.h"

namespace {

// The maze square while it is built; its rooms are the cells with both coordinates even.
constexpr int kMazeLow = 51;
// The square spans 51..77 on both axes. Rooms sit at the even cells 52..76, 13 per axis, and the
// odd cells between them are walls that a walk opens.
constexpr int kMazeHigh = 77;
// Every room starts solid, and CarveMaze counts them down from this to zero.
constexpr int kRooms = 13 * 13;
// Consecutive start-room draws after which a walk may start anywhere.
constexpr int kStartRoomDraws = 100000;

// Passed to ReadFloorGrids, so the rest floor reads data/TD99.txt, data/MD99.txt and its working
// automap.
constexpr int kRestFloorFiles = 99;
constexpr int kRestArrivalX = 60;
constexpr int kRestArrivalY = 67;

// Event numbers the corridor places.
constexpr int kPit = 15;
constexpr int kBuffLight = 25;
constexpr int kBoss = 26;
constexpr int kExchange = 27;
constexpr int kStepCache = 28;
constexpr int kTokenCache = 29;
constexpr int kKey = 92;
constexpr int kLightUp = 98;
constexpr int kTokenTrade = 99;
constexpr int kCorridorNotice = 65;
constexpr int kRestNotice = 66;
// The param tells the maze's exit pit from the rest floor's pit.
constexpr int kMazePitParam = 10000;
constexpr int kRestPitParam = 20000;

// Steps of two cells, so a walk goes from room to room and opens the wall cell halfway between.
constexpr int kDrawSteps[4][2] = {{0, -2}, {2, 0}, {0, 2}, {-2, 0}};  // north, east, south, west

int Min(int a, int b)
{
    return a < b ? a : b;
}

struct Maze {
    bool open[kFloorSize][kFloorSize];

    // Solid is false off the grid and on open cells. The square's surroundings start open, so a
    // walk stops at the square's edge.
    bool Solid(int x, int y) const
    {
        return x >= 0 && x < kFloorSize && y >= 0 && y < kFloorSize && !open[x][y];
    }
    // Coordinates off the grid are ignored.
    void Open(int x, int y)
    {
        if (x >= 0 && x < kFloorSize && y >= 0 && y < kFloorSize) open[x][y] = true;
    }
};

struct Room {
    int x;
    int y;
};

// GetRand(12) yields 0..12, which gives one of the 13 room columns and rows 52..76.
Room DrawRoom()
{
    Room r;
    r.x = 52 + 2 * GetRand(12);
    r.y = 52 + 2 * GetRand(12);
    return r;
}

bool EventStandsOn(const CEventManager& events, int x, int y)
{
    for (const CEvent* event : events.placedEvents) {
        if (event != nullptr && event->CellX == x && event->CellY == y) return true;
    }
    return false;
}

// Redraws until no placed event stands on the room, so each event gets a room of its own. It
// returns only while some of the 169 rooms is still free.
Room DrawFreeRoom(const CEventManager& events)
{
    Room r = DrawRoom();
    while (EventStandsOn(events, r.x, r.y)) r = DrawRoom();
    return r;
}

// Every slot is deleted and emptied, so nothing of the previous level remains.
void DeletePlacedEvents(CEventManager* events)
{
    if (events == nullptr) return;
    for (CEvent*& slot : events->placedEvents) {
        DeleteEvent(slot);
        slot = nullptr;
    }
}

// Carves a perfect maze: every walk but the first starts on a room already open, so all 169
// rooms join one tree.
void CarveMaze(Maze& maze)
{
    // solidRooms counts rooms not yet carved, and the loop ends once none is left.
    int solidRooms = kRooms;
    int tries = 0;
    int walks = 0;
    while (solidRooms >= 1) {
        Room r;
        // Picks a walk's start: any room for the first walk, otherwise only an open room, so each
        // new walk hangs off what is carved.
        for (;;) {
            r = DrawRoom();
            tries += 1;
            // The first walk may have carved nothing; after this many draws any room will do.
            if (tries >= kStartRoomDraws) walks = 0;
            if (walks == 0 || maze.open[r.x][r.y]) break;
        }
        walks += 1;
        tries = 0;
        // Draws one direction per step and ends at the first one whose target is open or outside
        // the square. Other directions are not tried.
        for (;;) {
            const int d = GetRand(3);
            const int tx = r.x + kDrawSteps[d][0];
            const int ty = r.y + kDrawSteps[d][1];
            if (!maze.Solid(tx, ty)) break;
            // A start room that is still solid is opened and counted once. Example: a first walk
            // from (52, 52) going east opens (52, 52), the wall (53, 52) and (54, 52), and
            // solidRooms falls from 169 to 167.
            if (!maze.open[r.x][r.y]) {
                maze.open[r.x][r.y] = true;
                solidRooms -= 1;
            }
            maze.open[tx][ty] = true;
            maze.open[(r.x + tx) / 2][(r.y + ty) / 2] = true;
            solidRooms -= 1;
            r.x = tx;
            r.y = ty;
        }
    }
}

// A level's events, placed while every room is open and nothing else is.
void PlaceMazeEvents(CLabyrinth& lab, CEventManager& events)
{
    const int L = lab.Floor;
    // In freeFlag, a level below 3 short-circuits before GetRand, so early levels make no draw
    // there. Otherwise the chance is Min(R + 10, 33) percent, e.g. 15 percent at R = 5.
    const int R = lab.CorridorRestCount;
    // An altar's seal opens without payment on a free flag.
    auto freeFlag = [&] { return L >= 3 && GetRand(99) < Min(R + 10, 33) ? 1 : 0; };

    // The pit goes first, on any room, because every placed event was removed before.
    const Room pit = DrawRoom();
    events.PlaceEvent(kPit, pit.x, pit.y, kMazePitParam);

    // Places 3..5 altars, with one more possible from level 20. Each altar draws its room, flag
    // and tier in that order, and the event 98 - tier turns tiers 1..5 into events 97..93.
    int altars = 3 + GetRand(2);
    if (L >= 20) altars += GetRand(1);
    for (int i = 0; i < altars; ++i) {
        const Room r = DrawFreeRoom(events);
        const int param = freeFlag();
        const int tier = lab.DrawAltarTier(L);
        events.PlaceEvent(98 - tier, r.x, r.y, param);
    }

    // Adds one more altar event: 93 when R is a multiple of 15, as at R = 30, otherwise 94, as at
    // R = 12.
    if (R >= 1 && (R % 6 == 0 || R % 15 == 0)) {
        const Room r = DrawFreeRoom(events);
        events.PlaceEvent(R % 15 == 0 ? 93 : 94, r.x, r.y, freeFlag());
    }

    // Levels that are multiples of 3, 4 or 5 always get a key, yet the chance below is still
    // drawn. Example: L = 7, R = 2 gives 0 + 2 + 5 = 7 percent. There is never more than one key.
    int keys = L % 3 == 0 || L % 4 == 0 || L % 5 == 0 ? 1 : 0;
    if (GetRand(99) < L / 30 + Min(R, 15) + 5) keys = 1;
    for (int i = 0; i < keys; ++i) {
        const Room r = DrawFreeRoom(events);
        events.PlaceEvent(kKey, r.x, r.y, 0);
    }

    // Step caches cycle 1, 2, 3 with the level, plus one with a chance of L in 1000. Their param
    // is 40..70 plus Min(R, 30).
    int stepCaches = L % 3 == 0 ? 3 : L % 3;
    if (GetRand(999) < L) stepCaches += 1;
    for (int i = 0; i < stepCaches; ++i) {
        const Room r = DrawFreeRoom(events);
        events.PlaceEvent(kStepCache, r.x, r.y, 40 + GetRand(30) + Min(R, 30));
    }

    if (L >= 2) {
        int tokenCaches = 0;
        // Two tries at Min(R, 25) + 25 percent each. A third cache needs the L-in-1000 draw and
        // then the same chance, and that second draw is made only when the first passes.
        for (int i = 0; i < 2; ++i) tokenCaches += GetRand(99) < Min(R, 25) + 25 ? 1 : 0;
        if (GetRand(999) < L && GetRand(99) < Min(R, 25) + 25) tokenCaches += 1;
        for (int i = 0; i < tokenCaches; ++i) {
            const Room r = DrawFreeRoom(events);
            events.PlaceEvent(kTokenCache, r.x, r.y, Min(30 + GetRand(60) + Min(R, 60), 100));
        }

        // Places 1..3 trade events, all with one param: 2025..2060, raised by 1000 with R + 10
        // percent.
        int trades = 1;
        if (L % 3 == 0) trades += 1;
        if (GetRand(99) < 2 * R + 20) trades += 1;
        int trade = 2025 + GetRand(35);
        if (GetRand(99) < R + 10) trade += 1000;
        for (int i = 0; i < trades; ++i) {
            const Room r = DrawFreeRoom(events);
            events.PlaceEvent(kTokenTrade, r.x, r.y, trade);
        }
    }

    // Places 1..3 light events, each extra one at 2R + 30 percent.
    int lights = 1;
    for (int i = 0; i < 2; ++i) lights += GetRand(99) < 2 * R + 30 ? 1 : 0;
    for (int i = 0; i < lights; ++i) {
        const Room r = DrawFreeRoom(events);
        events.PlaceEvent(kLightUp, r.x, r.y, 0);
    }
}

// Extra openings that make loops: rectangle outlines, then small halls.
void OpenLoopsAndHalls(Maze& maze)
{
    // Places up to 12 outlines anchored on a room with even sides 0..14. They open room and wall
    // lines, making loops in the tree.
    const int loops = GetRand(12);
    for (int n = 0; n < loops; ++n) {
        const int x = 52 + 2 * GetRand(12);
        const int h = 2 * GetRand(7);
        const int y = 52 + 2 * GetRand(12);
        const int w = 2 * GetRand(7);
        for (int i = 0; i < h; ++i) {
            maze.Open(x, y + i);
            maze.Open(x + w, y + i);
        }
        for (int i = 0; i < w; ++i) {
            maze.Open(x + i, y);
            maze.Open(x + i, y + h);
        }
    }
    // Four halls of odd sides 1..9 start on a room. GenerateMaze closes the border again
    // afterwards, so halls and outlines that reach past it leave no opening.
    for (int n = 0; n < 4; ++n) {
        const int x = 52 + 2 * GetRand(12);
        const int w = 1 + 2 * GetRand(4);
        const int y = 52 + 2 * GetRand(12);
        const int h = 1 + 2 * GetRand(4);
        for (int i = 0; i < w; ++i) {
            for (int j = 0; j < h; ++j) maze.Open(x + i, y + j);
        }
    }
}

}  // namespace

void CLabyrinth::LoadEndlessFloor(int /*level*/)
{
    // Goes first, so what belonged to the floor left is gone before the corridor's pictures fill
    // the per-floor slots.
    ClearFloorContents();
    EncounterGauge = 0;
    EncounterFactor = 20;
    FloorTint[0] = 75;
    FloorTint[1] = 0;
    FloorTint[2] = 150;

    pictures.Title = LoadGraph("img3/Town/LocationName8.png");
    pictures.BGCircle = LoadGraph("img3/Dungeon/F99/BGCircle.png");
    pictures.BGCircle_Big = LoadGraph("img3/Dungeon/F99/BGCircle_Big.png");
    pictures.BG = LoadGraph("img3/Dungeon/F99/BG.png");
    for (int i = 0; i < 3; ++i) {
        char path[40];
        snprintf(path, sizeof path, "img3/Dungeon/F99/G%d.png", i);
        pictures.G[i] = LoadGraph(path);
    }
    for (int i = 0; i < 6; ++i) {
        char path[40];
        snprintf(path, sizeof path, "img3/Dungeon/F99/P%d.png", i);
        pictures.P[i] = LoadGraph(path);
    }

    // A budget of 150..250 steps. LoadEndlessRestFloor turns whatever is left of it into tokens.
    CorridorSteps = 150 + GetRand(100);
    CorridorBonusSteps = 0;
    CorridorStepLimit = 400;

    // The floor bonus: never on the first level of a run, but the chance is drawn all the same.
    const int R = CorridorRestCount;
    FState = 0;
    // GetRand comes first in the condition, so it is drawn even at R = 0. The kind 1..3 is drawn
    // only when the chance passes.
    if (GetRand(99) < Min(R + 15, 40) && R >= 1) FState = 1000 * (1 + GetRand(2));
    switch (FState) {
    // Example: R = 2 and a draw of 10 give 1027, and ComputeEndlessLevel then adds 27 percent. The
    // caps keep n under 1000, so FState / 1000 still gives the kind.
    case 1000: FState += Min(15 + GetRand(15) + R, 50); break;
    case 2000: FState += Min(30 + GetRand(100) + 6 * R, 250); break;
    case 3000: FState += Min(150 + GetRand(300) + 25 * R, 999); break;
    default: break;
    }
}

void CLabyrinth::GenerateMaze(int /*level*/)
{
    const int L = Floor;
    // The decoration grid is left as it was.
    memset(TerrainGrid, 0, sizeof TerrainGrid);
    memset(AutomapGrid, 0, sizeof AutomapGrid);
    DeletePlacedEvents(events);

    // One buffer is reused across calls, and every cell is set below before use.
    static Maze maze;  // 16 KB, kept off the stack
    for (int x = 0; x < kFloorSize; ++x) {
        for (int y = 0; y < kFloorSize; ++y) {
            const bool inside = x >= kMazeLow && x <= kMazeHigh && y >= kMazeLow && y <= kMazeHigh;
            // Cells outside the square start open, so Solid never offers them as a target.
            maze.open[x][y] = !inside;
        }
    }
    CarveMaze(maze);
    // Placed between carving and the loops, which fixes where these draws fall in the random
    // sequence.
    if (events != nullptr) PlaceMazeEvents(*this, *events);
    OpenLoopsAndHalls(maze);
    // Closes the ring at 51 and 77 again, undoing any opening that the loops or halls made on it.
    for (int i = kMazeLow; i <= kMazeHigh; ++i) {
        maze.open[kMazeLow][i] = maze.open[kMazeHigh][i] = false;
        maze.open[i][kMazeLow] = maze.open[i][kMazeHigh] = false;
    }
    // Only 51..76 is copied, so row and column 77 stay rock whatever the maze holds.
    for (int x = 0; x < kFloorSize; ++x) {
        for (int y = 0; y < kFloorSize; ++y) {
            const bool inside = x >= kMazeLow && x <= kMazeHigh - 1 && y >= kMazeLow && y <= kMazeHigh - 1;
            TerrainGrid[x][y] = inside && maze.open[x][y] ? CELL_PASSAGE : CELL_ROCK;
        }
    }

    int x;
    int y;
    // Draws a start over 51..76 until it lands on a passage, which may be a room or an opened
    // wall.
    do {
        x = kMazeLow + GetRand(25);
        y = kMazeLow + GetRand(25);
    } while (TerrainGrid[x][y] < 1);
    PosX = x;
    PosY = y;
    // Places the notice on the start cell on level 1 until its flag reaches 2.
    if (events != nullptr && L == 1 && events->eventFlags[kCorridorNotice] != 2) {
        events->PlaceEvent(kCorridorNotice, x, y, 0);
    }
}

void CLabyrinth::LoadEndlessRestFloor(int /*level*/)
{
    const int L = Floor;
    FState = 0;
    // Unspent budget becomes tokens; unspent bonus steps are lost.
    CorridorTokens += CorridorSteps;
    CorridorStepLimit = 0;
    CorridorBonusSteps = 0;
    CorridorSteps = 0;
    // This is the R of the draws on later levels, and it raises their odds.
    CorridorRestCount += 1;
    memset(TerrainGrid, 0, sizeof TerrainGrid);
    memset(AutomapGrid, 0, sizeof AutomapGrid);
    DeletePlacedEvents(events);
    // A file that cannot be opened reads as a blank grid; the rest floor's map is never written.
    ReadFloorGrids(kRestFloorFiles);

    if (events != nullptr) {
        events->PlaceEvent(kPit, 60, 53, kRestPitParam);
        // A boss on every tenth level: param 2101 after level 10, 2102 after 20, 4110 after 30 and
        // 2104 after 40.
        if (L % 10 == 0) events->PlaceEvent(kBoss, 60, 55, L == 30 ? 4110 : 2100 + L / 10);
        events->PlaceEvent(kExchange, 60, 60, 0);
        // Four lights at the corners around the exchange at (60, 60), each drawing its own code in
        // this order.
        events->PlaceEvent(kBuffLight, 58, 58, DrawBuffLightCode());
        events->PlaceEvent(kBuffLight, 58, 62, DrawBuffLightCode());
        events->PlaceEvent(kBuffLight, 62, 58, DrawBuffLightCode());
        events->PlaceEvent(kBuffLight, 62, 62, DrawBuffLightCode());
    }
    PosX = kRestArrivalX;
    PosY = kRestArrivalY;
    // 0 is none of the four direction bits.
    Facing = 0;
    if (events != nullptr && L == 1 && events->eventFlags[kRestNotice] != 2) {
        events->PlaceEvent(kRestNotice, kRestArrivalX, kRestArrivalY, 0);
    }
}

int CLabyrinth::ComputeEndlessLevel(int level, int percent)
{
    // Example: level 10, percent 20, FState 1027. e = 230, then 230 + 46 = 276, then 276 + 27 ×
    // 276 / 100 = 276 + 74 = 350.
    int e = 200 + 3 * level;
    e += e * percent / 100;
    // Only a risky bonus raises the level. Lucky and fever leave it.
    if (FState / 1000 == 1) e += FState % 1000 * e / 100;
    return e;
}

int CLabyrinth::DrawAltarTier(int /*level*/)
{
    const int L = Floor;
    // Tickets of tiers 5, 4, 3 and 2 in the order they are laid out; tier 1 has the rest.
    const int tickets[4] = {50 + L / 2, 250 + L + L / 4, 800 + 3 * L, 2000 + 10 * L};
    int ticket = GetRand(9999);
    for (int i = 0; i < 4; ++i) {
        if (ticket < tickets[i]) return 5 - i;
        ticket -= tickets[i];
    }
    return 1;
}

int CLabyrinth::DrawBuffLightCode()
{
    // d is 1 with half chance, 2 with a quarter, 3 with an eighth, and 4 and 5 with a sixteenth
    // each.
    int d = 1 + GetRand(1);
    if (d == 2) d += GetRand(1);
    if (d == 3) d += GetRand(1);
    if (d == 4) d += GetRand(1);
    // kind is 1..7, and 7 takes the default branch. The kind sets the ten-thousands digit.
    // Example: kind 1, d 2, a 3 and a last draw of 10 give 10000 + 2000 + 300 + 15 = 12315.
    const int kind = 1 + GetRand(6);
    switch (kind) {
    case 1: {
        const int a = 1 + GetRand(2);
        return 10000 + 1000 * d + 100 * a + 5 + GetRand(25);
    }
    case 2: {
        const int a = 1 + GetRand(2);
        return 20000 + 1000 * d + 100 * a + 3 + GetRand(22);
    }
    case 3: return 30000 + 10 * d + 1 + GetRand(2);
    case 4: return 40000 + 100 * d + 6 + GetRand(27);
    case 5: return 50000 + 20 + GetRand(30);
    case 6: return 60000 + 5 + GetRand(20);
    default: return 70000 + 100 * d + 10 + GetRand(70);
    }
}

void CLabyrinth::WriteTestMaze(int width, int height)
{
    // The widest maze whose walks still read inside the grid two cells past its border.
    constexpr int kWidest = 122;
    width = width < 0 ? 0 : width > kWidest ? kWidest : width;
    height = height < 0 ? 0 : height > kWidest ? kWidest : height;
    memset(TerrainGrid, 0, sizeof TerrainGrid);
    memset(AutomapGrid, 0, sizeof AutomapGrid);
    // Example width 10, height 6: a block 58..69 by 60..67 is filled with 1, and there are 6 × 4 =
    // 24 cells at x 59, 61 .. 69 and y 61 .. 67.
    const int x0 = 63 - width / 2;
    const int y0 = 63 - height / 2;
    for (int x = x0; x < x0 + width + 2; ++x) {
        for (int y = y0; y < y0 + height + 2; ++y) TerrainGrid[x][y] = 1;
    }
    const int cells = (width / 2 + 1) * (height / 2 + 1);
    int carved = 0;
    // A cell is counted when it turns 0, as a start or as a walk target. The start draw repeats
    // until it finds a cell still 1.
    while (carved < cells) {
        int x;
        int y;
        do {
            x = x0 + 2 * GetRand(width / 2) + 1;
            y = y0 + 2 * GetRand(height / 2) + 1;
        } while (TerrainGrid[x][y] != 1);
        TerrainGrid[x][y] = 0;
        carved += 1;
        for (;;) {
            const int d = GetRand(3);
            const int tx = x + kDrawSteps[d][0];
            const int ty = y + kDrawSteps[d][1];
            // A walk stops at a target that is not 1, whether carved or outside the block.
            if (TerrainGrid[tx][ty] != 1) break;
            TerrainGrid[tx][ty] = 0;
            TerrainGrid[(x + tx) / 2][(y + ty) / 2] = 0;
            carved += 1;
            x = tx;
            y = ty;
        }
    }

    AutomapText text;
    for (int y = 0; y < kFloorSize; ++y) {
        // Cells still 1 become '#' and carved ones become '.'.
        for (int x = 0; x < kFloorSize; ++x) text.cell[y][x] = TerrainGrid[x][y] == 1 ? '#' : '.';
    }
    ReplaceGridFile("data/AA01.txt", text, "the map of the corridor's level");
}

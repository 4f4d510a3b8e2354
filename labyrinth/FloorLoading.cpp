// Entering a fixed floor: its pictures, encounter factor, tint, field bosses, grids, events and
// music; the floor music by floor group and the temperature of floors 13 and 14.
#include <cstdio>
#include <cstring>

#include "Kit.h"
#include "core/CGameSystem.h"
#include "events/CEventManager.h"
#include "labyrinth/CLabyrinth.h"
#include "party/CPartyRoster.h"

namespace {

// One fixed floor's entry data, found by FindFloor. A floor missing from kFloors loads no
// pictures, tint or field bosses, and its encounter factor stays 0.
struct FloorRow {
    int floor;
    const char* pictures;  // the G and P pictures of the floor's folder, in loading order
    // Percent applied to the step rate in GrowGaugeForStep, and a quarter of it to the slide rate
    // in GrowGaugeForSlide. With a rate of 100, factor 24 lets one step add 1..25 to the gauge.
    int encounterFactor;
    // Red, green and blue brightness handed to SetDrawBright when the arrival title and the
    // warning plate are drawn.
    int tint[3];
};

constexpr FloorRow kFloors[] = {
    {1, "G0 G1 G2 P0 P1 P2 P3 P4 P5", 24, {120, 216, 102}},
    {2, "G0 G1 G2 P0 P1 P2 P3 P4 P5", 25, {120, 216, 102}},
    {3, "G0 G1 G2 P0 P1 P2 P3 P4 P5", 24, {0, 200, 140}},
    {4, "G0 G1 P0 P1 P2 P3 P6", 24, {0, 100, 200}},
    {5, "G0 G1 P0 P1 P2 P3 P6", 24, {0, 100, 200}},
    {6, "G0 G1 P0 P1 P2 P3 P6", 24, {0, 100, 200}},
    {7, "G0 G1 P0", 24, {20, 200, 60}},
    {8, "G0 G1 P0", 28, {20, 200, 60}},
    {9, "G0 G1 P0", 20, {20, 200, 60}},
    {10, "G0 G1 P0", 21, {200, 150, 50}},
    {11, "G0 G1 P0", 16, {200, 150, 50}},
    {12, "G0 G1 P0", 20, {200, 150, 50}},
    {13, "G0 G1 P0 P1 P2", 14, {200, 40, 20}},
    {14, "G0 G1 P0 P1 P2", 13, {200, 40, 20}},
    {15, "G0 G1 P0 P1 P2", 18, {200, 40, 20}},
    {16, "G0 G1 P0", 21, {160, 40, 240}},
    {17, "G0 G1 P0", 24, {160, 40, 240}},
    {18, "G0 G1 P0", 22, {160, 40, 240}},
    {19, "G0 G1 P0 P1", 18, {220, 220, 110}},
    {20, "G0 G1 P0 P1", 18, {220, 220, 110}},
    {21, "G0 G1 P0 P1", 20, {220, 220, 110}},
    {47, "G0 G1 P0 P1 P2", 16, {160, 40, 240}},
    {48, "G0 G1 P0 P1 P2", 16, {160, 40, 240}},
    {49, "G0 G1 P0 P1 P2", 18, {160, 40, 240}},
    {50, "G0 G1 P0 P1 P2", 20, {160, 40, 240}},
};

// The markers of the floors, created on entry in their slots.
struct FieldBossRow {
    // Floor on which the row's marker is created. Several rows may share a floor, as floors 5 and
    // 10 do.
    int floor;
    // Index into FieldBosses that the created marker occupies.
    int slot;
    // Tested by FieldBossAppears: either the story marker's number or an index into
    // FieldBossCooldown.
    int id;
    // Passed with tier to CreateEnemy when the party starts this marker's battle.
    int enemyId;
    int tier;
    int x;
    int y;
    int chaseRange;
    int tieFlag;
};

constexpr FieldBossRow kFieldBosses[] = {
    {2, 0, 20, 8001, 1, 74, 54, 3, 1},    {3, 0, 30, 8002, 1, 64, 53, 3, 1},
    {4, 0, 40, 8040, 1, 41, 45, 5, 1},    {5, 0, 50, 8040, 1, 38, 63, 7, 0},
    {5, 1, 60, 8060, 1, 60, 67, 8, 1},    {6, 0, 61, 8061, 1, 55, 34, 5, 1},
    {7, 0, 70, 8070, 1, 38, 32, 9, 1},    {8, 0, 80, 8090, 1, 35, 48, 6, 0},
    {10, 0, 100, 8100, 1, 71, 49, 10, 1}, {10, 1, 101, 8101, 1, 32, 30, 10, 1},
    {15, 0, 150, 8150, 1, 37, 23, 20, 1}, {16, 0, 160, 8160, 1, 73, 34, 1, 1},
    {17, 0, 170, 8170, 1, 55, 95, 40, 1},
};

}  // namespace

// Counts the floor's rows in table order, whether or not their markers appear. index only drops on
// rows of the floor, because the floor test short-circuits first. For floor 5 and index 1, row
// (5,0) moves index to 0, and the next row returns 60, 67.
bool FindFieldBossHome(int floor, int index, int* x, int* y)
{
    for (const FieldBossRow& b : kFieldBosses) {
        if (b.floor != floor || index-- > 0) continue;
        *x = b.x;
        *y = b.y;
        return true;
    }
    // On false, x and y are left as they were.
    return false;
}

namespace {

// The marker of floor 6 answers to the story, not to its cooldown.
constexpr int kStoryFieldBoss = 61;
// Event flag whose value 2 keeps the story marker away.
constexpr int kStoryFieldBossFlag = 619;
// Achievement index past Word::achievementStates whose state 2 lets the story marker appear.
constexpr int kStoryFieldBossAchievement = 31;

struct MusicRow {
    int firstFloor;
    int lastFloor;
    int bgm;
};

// Inclusive ranges that never overlap. Floors 31..39 and floors past 50 get kOtherFloorMusic.
constexpr MusicRow kFloorMusic[] = {
    {1, 3, 100},   {4, 6, 101},   {7, 9, 102},   {10, 12, 103}, {13, 15, 104},
    {16, 18, 105}, {19, 21, 106}, {22, 24, 110}, {25, 26, 111}, {27, 29, 112},
    {30, 30, 113}, {40, 43, 122}, {44, 46, 121}, {47, 50, 120},
};
constexpr int kOtherFloorMusic = 100;

// The switches of floors 13 and 14: each one armed or done adds its amount in tenths of a degree.
struct TemperatureSwitch {
    int floor;
    int flag;
    int amount;
};

// Example on floor 13: if only flags 1322 and 1325 are at 1 or more, the temperature is 500 + 200
// - 60 = 640, shown as 64.0℃.
constexpr TemperatureSwitch kTemperatureSwitches[] = {
    {13, 1318, -100}, {13, 1319, 80},  {13, 1320, -70}, {13, 1321, -50}, {13, 1322, 200}, {13, 1323, 100},
    {13, 1324, 180},  {13, 1325, -60}, {13, 1326, 100}, {13, 1327, 240}, {13, 1328, -40}, {13, 1329, 20},
    {14, 1425, 150},  {14, 1426, 70},  {14, 1427, -100}, {14, 1428, -80},
};
// 50.0 degrees, in the same tenths.
constexpr int kBaseTemperature = 500;

const FloorRow* FindFloor(int floor)
{
    for (const FloorRow& row : kFloors) {
        if (row.floor == floor) return &row;
    }
    return nullptr;
}

// Floors up to 20 read from img1, floor 21 from img2 and every other floor from img3. Floor 48
// gives "img3/Dungeon/F48/".
void FloorFolder(char* out, size_t size, int floor)
{
    const int disc = floor <= 20 ? 1 : floor == 21 ? 2 : 3;
    snprintf(out, size, "img%d/Dungeon/F%d/", disc, floor);
}

int LoadFloorPicture(const char* folder, const char* name)
{
    char path[64];
    snprintf(path, sizeof path, "%s%s.png", folder, name);
    return LoadGraph(path);
}

// Deletes only positive handles and zeroes the slot in every case. Releasing twice therefore does
// nothing, and a zero or negative handle is never passed to DeleteGraph.
void Release(int& handle)
{
    if (handle > 0) DeleteGraph(handle);
    handle = 0;
}

}  // namespace

// Every floor, listed or not, gets its grids, events and music. ComputeFloorTemperature,
// PlaceFloorEvents and PlayFloorBgm read the member Floor, not the argument.
void CLabyrinth::LoadFloor(int floor)
{
    memset(TerrainGrid, 0, sizeof TerrainGrid);
    // Frees the previous floor's pictures and markers before new ones go into the same slots, and
    // empties the particles so the ambience starts fresh.
    ClearFloorContents();
    EncounterFactor = 0;
    // A new floor starts with an empty gauge, so steps taken on the previous floor never carry a
    // battle over.
    EncounterGauge = 0;

    if (const FloorRow* row = FindFloor(floor)) {
        // Only these two floors recompute the temperature on entry.
        if (floor == 13 || floor == 14) ComputeFloorTemperature();
        EncounterFactor = row->encounterFactor;
        for (int c = 0; c < 3; ++c) FloorTint[c] = row->tint[c];
        char folder[32];
        FloorFolder(folder, sizeof folder, floor);
        pictures.Title = LoadFloorPicture(folder, "Title");
        pictures.BGCircle = LoadFloorPicture(folder, "BGCircle");
        pictures.BGCircle_Big = LoadFloorPicture(folder, "BGCircle_Big");
        pictures.BG = LoadFloorPicture(folder, "BG");
        // "G0 G1 P3 ...": the letter picks the slot array, the digit the slot.
        for (const char* p = row->pictures; *p != '\0'; p += p[2] == ' ' ? 3 : 2) {
            // Each entry is two characters. The pointer moves 3 past an entry followed by a space
            // and 2 past the last one, so "G0 P0" reads G0, then P0, then stops on the terminator.
            const char name[3] = {p[0], p[1], '\0'};
            int* slots = p[0] == 'G' ? pictures.G : pictures.P;
            // The digit counts from '0', so "P6" fills P[6].
            slots[p[1] - '0'] = LoadFloorPicture(folder, name);
        }
        for (const FieldBossRow& b : kFieldBosses) {
            // A marker on cooldown, or the story marker outside its window, leaves its slot null.
            if (b.floor != floor || !FieldBossAppears(b.id)) continue;
            // The marker is owned by FieldBosses until ClearFloorContents deletes it.
            FieldBosses[b.slot] = (new CFieldBoss())->Init(b.id, b.enemyId, b.tier, b.x, b.y, b.chaseRange,
                                                           b.tieFlag, this);
        }
    }

    ReadFloorGrids(floor);
    if (events != nullptr) events->PlaceFloorEvents(Floor);
    PlayFloorBgm();
}

void CLabyrinth::ClearFloorContents()
{
    memset(AmbienceParticles, 0, sizeof AmbienceParticles);
    for (int& handle : pictures.G) Release(handle);
    for (int& handle : pictures.P) Release(handle);
    Release(pictures.Title);
    Release(pictures.BGCircle);
    Release(pictures.BGCircle_Big);
    Release(pictures.BG);
    // Resetting to null after delete keeps a second clear from deleting the same marker again.
    for (CFieldBoss*& boss : FieldBosses) {
        delete boss;
        boss = nullptr;
    }
}

// The story marker appears once the achievement is at 2 and the flag is not at 2. A missing roster
// or event manager counts as not earned and not beaten.
bool CLabyrinth::FieldBossAppears(int id) const
{
    if (id == kStoryFieldBoss) {
        const bool earned =
            roster != nullptr && roster->words[Word::achievementStates + kStoryFieldBossAchievement] == 2;
        const bool beaten = events != nullptr && events->eventFlags[kStoryFieldBossFlag] == 2;
        return earned && !beaten;
    }
    // Any other id outside 0..kFieldBossIds-1 never appears.
    return id >= 0 && id < kFieldBossIds && FieldBossCooldown[id] == 0;
}

void CLabyrinth::PlayFloorBgm()
{
    int bgm = kOtherFloorMusic;
    if (EndlessMode != 0) {
        bgm = BGM_CORRIDOR;
    } else {
        for (const MusicRow& row : kFloorMusic) {
            // A later matching row would override an earlier one, but the ranges do not overlap.
            if (Floor >= row.firstFloor && Floor <= row.lastFloor) bgm = row.bgm;
        }
    }
    // Without a game system no music is started.
    if (system != nullptr) system->PlayBgm(bgm);
}

void CLabyrinth::ComputeFloorTemperature()
{
    FloorTemperature = kBaseTemperature;
    // Without an event manager no switch counts, and the floor stays at 50.0℃.
    if (events == nullptr) return;
    for (const TemperatureSwitch& s : kTemperatureSwitches) {
        // A flag counts once it is at 1 or above.
        if (s.floor == Floor && events->eventFlags[s.flag] >= 1) FloorTemperature += s.amount;
    }
}

/*
 * Runs the hidden and opened passages and answers where each one lands, all from kLandings. A
 * hidden passage shows its notice, fades out, moves the party, sets the pair's flag to 2 and
 * places both opened ends as event 6 from the floor set-up's row, then fades back in. An opened
 * passage only fades out, moves the party and fades back in. FindHidden matches a row by its
 * hidden param and FindOpened by either opened end, so the scripts and the destination lookup
 * agree.
 */
#include "events/system/Passages.h"

#include "core/CGameSystem.h"
#include "events/CEvent.h"
#include "events/CEventManager.h"
#include "events/EventTexts.h"
#include "events/FloorPlacement.h"
#include "events/system/EventDestinations.h"
#include "labyrinth/CLabyrinth.h"

namespace {

// param is matched against the event's Param; x and y are the party's new cell on the same floor.
struct Landing {
    int param;
    int x;
    int y;
};

// Where each passage carries the party, by pair flag: the hidden passage, then the opened
// ends A and B. The cells the ends stand on are the floor set-up's; the landings are keyed
// by class and param, since on floor 14 the hidden 1401 and the opened 1401 land apart.
struct PassageLandings {
    int floor;
    // Index into eventFlags and the key FindPassage uses to find the cells where the opened ends
    // are placed.
    int flag;
    Landing hidden;
    Landing opened[2];
};

// Lookups take the first match in table order, and the two floor-1 rows must stay first for the
// second hidden-passage class.
constexpr PassageLandings kLandings[] = {
    {1, 128, {101, 62, 65}, {{100, 60, 65}, {101, 62, 65}}},
    {1, 129, {103, 56, 63}, {{102, 54, 63}, {103, 56, 63}}},
    {4, 423, {401, 60, 67}, {{400, 60, 65}, {401, 60, 67}}},
    {5, 518, {501, 41, 40}, {{500, 41, 38}, {501, 41, 40}}},
    {5, 519, {503, 55, 41}, {{502, 57, 41}, {503, 55, 41}}},
    {6, 617, {601, 59, 79}, {{600, 61, 79}, {601, 59, 79}}},
    {6, 618, {603, 59, 77}, {{602, 59, 75}, {603, 59, 77}}},
    {7, 724, {701, 47, 41}, {{700, 49, 41}, {701, 47, 41}}},
    {8, 825, {801, 49, 51}, {{800, 51, 51}, {801, 49, 51}}},
    {9, 927, {901, 52, 64}, {{900, 52, 66}, {901, 52, 64}}},
    {9, 928, {903, 43, 68}, {{902, 41, 68}, {903, 43, 68}}},
    {10, 1022, {1001, 50, 34}, {{1000, 50, 36}, {1001, 50, 34}}},
    {12, 1218, {1201, 56, 27}, {{1200, 58, 27}, {1201, 56, 27}}},
    {14, 1414, {1401, 78, 73}, {{1400, 78, 73}, {1401, 78, 71}}},
    {16, 1617, {1617, 78, 103}, {{1617, 78, 103}, {1618, 76, 103}}},
    {20, 2024, {2001, 64, 105}, {{2000, 72, 83}, {2001, 64, 105}}},
    {20, 2025, {2003, 56, 105}, {{2002, 48, 83}, {2003, 56, 105}}},
    {21, 2114, {2101, 60, 71}, {{2100, 60, 69}, {2101, 60, 71}}},
    {50, 5015, {5001, 48, 57}, {{5000, 48, 59}, {5001, 48, 57}}},
    {50, 5016, {5003, 54, 57}, {{5002, 54, 59}, {5003, 54, 57}}},
    {50, 5018, {5005, 46, 51}, {{5004, 44, 51}, {5005, 46, 51}}},
    {49, 4910, {4901, 50, 65}, {{4900, 48, 65}, {4901, 50, 65}}},
    {48, 4810, {4801, 58, 64}, {{4800, 56, 64}, {4801, 58, 64}}},
    {48, 4811, {4803, 60, 64}, {{4802, 60, 62}, {4803, 60, 64}}},
    {48, 4812, {4805, 56, 51}, {{4804, 56, 49}, {4805, 56, 51}}},
    {47, 4710, {4701, 67, 65}, {{4700, 67, 67}, {4701, 67, 65}}},
    {47, 4711, {4703, 53, 65}, {{4702, 53, 67}, {4703, 53, 65}}},
    {47, 4712, {4705, 65, 75}, {{4704, 63, 75}, {4705, 65, 75}}},
    {47, 4713, {4707, 55, 75}, {{4706, 57, 75}, {4707, 55, 75}}},
};

// The second hidden-passage class knows the first two rows only.
constexpr int kFloorOneRows = 2;

constexpr EventPicture kPictures[] = {{0, "img1/Event/Alert.png"}};
constexpr EventLayout kLayout = {DIM_NONE, kPictures, 1, {-1, -1, -1}, 1, 1, {-1, 0, 0}, -1, -1};

const PassageLandings* FindHidden(int param, bool floorOneOnly)
{
    // With floorOneOnly only the first two rows are scanned, so param 401 then finds nothing.
    int rows = floorOneOnly ? kFloorOneRows : static_cast<int>(sizeof(kLandings) / sizeof(kLandings[0]));
    for (int i = 0; i < rows; ++i) {
        if (kLandings[i].hidden.param == param) return &kLandings[i];
    }
    return nullptr;
}

const Landing* FindOpened(int param)
{
    for (const PassageLandings& row : kLandings) {
        for (const Landing& end : row.opened) {
            // Points into the static table, so the pointer stays valid after the call.
            if (end.param == param) return &end;
        }
    }
    return nullptr;
}

}  // namespace

bool FindHiddenPassageLanding(int param, int* x, int* y)
{
    const PassageLandings* row = FindHidden(param, false);
    if (row == nullptr) return false;
    *x = row->hidden.x;
    *y = row->hidden.y;
    return true;
}

bool FindOpenedPassageLanding(int param, int* x, int* y)
{
    const Landing* end = FindOpened(param);
    if (end == nullptr) return false;
    *x = end->x;
    *y = end->y;
    return true;
}

namespace {

void MoveParty(CEvent& event, int x, int y)
{
    event.Labyrinth->PosX = x;
    event.Labyrinth->PosY = y;
}

}  // namespace

int RunHiddenPassage(CEvent& event, bool floorOneOnly)
{
    event.BeginFrame(kLayout);
    switch (event.Phase) {
    case 0:
        // Set on frame 1 only, so the line is not reset while the player reads it.
        if (event.Frame == 1) event.SetLine(GetEventText(TEXT_PASSAGE_FOUND), 0);
        event.AdvanceOnConfirm(8, 10);
        return 0;
    case 10:
        // Reaches 300 at frame 60; phase 20 brings it back down by 5 per frame.
        DimScreen(5 * event.Frame);
        if (event.Frame < 60) return 0;
        event.Phase = 20;
        event.Frame = 0;
        // Dialogue is turned off before the party moves.
        event.DialogueOn = 0;
        // A param without a row still fades and ends: the passage comes back on the next entry.
        if (const PassageLandings* row = FindHidden(event.Param, floorOneOnly)) {
            MoveParty(event, row->hidden.x, row->hidden.y);
            event.Manager->eventFlags[row->flag] = 2;
            if (const PassageRow* placed = FindPassage(row->flag)) {
                // Each opened end is placed with its own code, which becomes the param that
                // FindOpened later matches.
                for (const PassageEnd& end : placed->opened) event.Manager->PlaceEvent(6, end.x, end.y, end.code);
            }
        }
        return 0;
    case 20:
        DimScreen(300 - 5 * event.Frame);
        // A hidden passage ends with 2, an opened one with 1.
        return event.Frame >= 60 ? 2 : 0;
    }
    return 0;
}

int RunOpenedPassage(CEvent& event)
{
    event.BeginFrame(kLayout);
    switch (event.Phase) {
    case 0:
        DimScreen(5 * event.Frame);
        if (event.Frame < 60) return 0;
        event.Phase = 10;
        event.Frame = 0;
        // An unknown param fades out and back in on the same cell.
        if (const Landing* end = FindOpened(event.Param)) MoveParty(event, end->x, end->y);
        return 0;
    case 10:
        DimScreen(300 - 5 * event.Frame);
        return event.Frame >= 60 ? 1 : 0;
    }
    return 0;
}

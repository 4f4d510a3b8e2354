// The fixed events of each labyrinth floor: the placement lists, the passage table and the
// spots where the rows without a cell of their own stand.
#pragma once

struct Cell {
    int x;
    int y;
};

// A row's cell: given in the list (spot < 0) or the row's spot in its floor's spot list.
struct Where {
    int x;
    int y;
    int spot;
};
constexpr Where At(int x, int y) { return {x, y, -1}; }
constexpr Where Spot(int spot) { return {0, 0, spot}; }

// What a row places; every kind but kEvent reads one flag to pick its variant.
enum RowKind {
    kEvent,          // the event as it stands
    kChest,          // chest 3 with its id, or the opened chest 7 once flag `id` is 2
    kLockedChest,    // locked chest 4 with its id, or the opened one 8 once flag `id` is 2
    kCheckpoint,     // checkpoint 10 with its warp point, or the used one 11 once that flag is 2
    kPassage,        // param is the passage's flag: closed, or its two opened ends once it is 2
    kAfterEpilogue,  // floor 1's hole group: only once the epilogue's flag 60 is 2
};

struct PlacementRow {
    int number;
    Where cell;
    int param;
    RowKind kind = kEvent;
};

constexpr PlacementRow Chest(int id, int x, int y) { return {3, At(x, y), id, kChest}; }
constexpr PlacementRow LockedChest(int id, int x, int y) { return {4, At(x, y), id, kLockedChest}; }
constexpr PlacementRow Checkpoint(int warpPoint, int x, int y) { return {10, At(x, y), warpPoint, kCheckpoint}; }
// A passage row keeps only its flag: its cells and codes are the passage table's.
constexpr PlacementRow Passage(int flag) { return {5, At(0, 0), flag, kPassage}; }

struct FloorList {
    int floor;
    const PlacementRow* rows;
    int count;
};

// One passage: the closed passage on its first cell, and the two ends it opens into, in the
// order they are placed. Each end's code says where it leads.
struct PassageEnd {
    int x;
    int y;
    int code;
};
struct PassageRow {
    int floor;
    int flag;
    PassageEnd closed;
    PassageEnd opened[2];
};

// The list of a floor; floor 21 has a base list and, once flag 4720 is 2, an extended list
// that follows it. nullptr for a floor without a list.
const FloorList* FindFloorList(int floor);
const FloorList& Floor21BaseList();
const FloorList& Floor21ExtendedList();

// The passage whose own flag is `flag`; nullptr when none has it.
const PassageRow* FindPassage(int flag);
// All the passages, in table order.
const PassageRow* Passages(int* count);

// The cell of a spot of a floor; nullptr when the floor has no such spot.
const Cell* FindFloorSpot(int floor, int spot);
// The number of spots a floor has.
int FloorSpotCount(int floor);

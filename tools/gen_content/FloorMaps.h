#pragma once
// The floor files of the labyrinth: terrain and decoration of floors 1..22 and 47..50, floor 21's
// later terrain, the rest floor's three files, and blank working automaps where none exist yet.
#include <string>
#include <vector>

#include "events/FloorPlacement.h"

// 210 stands for floor 21 in its later form (event 4720 done), 99 for the rest floor.
constexpr int kLaterFloor21 = 210;
constexpr int kRestFloor = 99;

// A wind crossing: the cell it stands on, its partner `length` cells on in direction (dx, dy).
struct FloorCrossing {
    Cell from;
    Cell to;
    int length;
    int dx;
    int dy;
};

// What a floor must offer, gathered from every placement of its list (every guard variant),
// the tables of the events that carry the party and the other fixed cells of the floor.
struct FloorNeeds {
    int floor;
    std::vector<Cell> arrivals;   // where the party is put on the floor; the first anchors the map
    std::vector<Cell> cells;      // every cell that must be walkable and reached, arrivals first
    std::vector<Cell> blockers;   // cells of events that block their cell: reached by facing them
    std::vector<Cell> stops;      // other event cells off the arrival cells: ways end there, so no
                                  // event is reached by stepping onto another
    std::vector<Cell> keepRock;   // the walls a hidden passage leads through, the sides of a
                                  // crossing and the edges of its gap
    std::vector<FloorCrossing> crossings;  // each crossing once, from the cell listed first
    std::vector<std::string> conflicts;    // fixed cells that cannot all hold, in words
};

// A way the story closes: blocking events on consecutive cells that the party must open to go on.
// It faces the first from `approach` and comes out on `exit`, past the last. Behind them lies the
// box from (x0, y0) to (x1, y1), or, when `outside`, everything outside it. A gate without
// blockers is a pocket walled off from the rest of its floor (a landing, an annex): the party
// comes into it only from other floors, and `exit` is one of the cells where it lands.
struct FloorGate {
    int floor;  // 21 for both forms of floor 21
    Cell approach;
    Cell blockers[5];
    int count;
    Cell exit;
    int x0, y0, x1, y1;
    bool outside;
};

// The gates of a floor, in the order the party meets them.
std::vector<FloorGate> GatesOfFloor(int floor);
// Where the party first comes onto a floor that has gates: the cell in front of all of them.
bool FloorEntry(int floor, Cell* out);
// The part of a floor a cell lies in: 0 in front of every gate, g + 1 behind gate g (the last gate
// whose box holds it), -1 on a gate's own blockers.
int FloorZone(int floor, int x, int y);

// The floors that get files.
const std::vector<int>& GeneratedFloors();
// The needs of a generated floor.
FloorNeeds NeedsOfFloor(int floor);
// Whether the events of a number block their cell while armed (trigger 3): from the classes
// that have landed and, for the rest, from what their floors' stories say of them.
bool EventBlocksItsCell(int number);
// The terrain of a floor as 128 rows of 128 characters, indexed [y][x]; `unmet` receives the
// needs the map could not meet (none on the shipped floors).
std::vector<std::string> MakeFloorTerrain(int floor, std::vector<std::string>* unmet = nullptr);
// Writes every floor file under outDir/data; keeps existing working automaps.
bool WriteFloorMaps(const std::string& outDir, std::string& error);

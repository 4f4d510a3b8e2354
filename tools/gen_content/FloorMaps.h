#pragma once
// The floor files of the labyrinth: terrain and decoration of floors 1..22 and 47..50, floor 21's
// later terrain, the rest floor's three files, and blank working automaps where none exist yet.
#include <string>
#include <vector>

#include "events/FloorPlacement.h"

// The files a floor gets: nn is the two-digit number in their names; 99 is the rest floor.
struct FloorMapCells {
    int floor;
    std::vector<Cell> cells;  // every cell the floor must make walkable, arrival cells first
};

// The cells a floor (or 99, or 210 for floor 21's later form) must connect, arrival cells first.
FloorMapCells RequiredFloorCells(int floor);
// The floors that get files; 210 stands for floor 21's later form.
const std::vector<int>& GeneratedFloors();
// The terrain of a floor as 128 rows of 128 characters, indexed [y][x].
std::vector<std::string> MakeFloorTerrain(int floor);
// Writes every floor file under outDir/data; keeps existing working automaps.
bool WriteFloorMaps(const std::string& outDir, std::string& error);

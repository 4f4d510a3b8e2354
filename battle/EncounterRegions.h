// The regions of the encounter table, read by the floor maps, which give each of them ground
// to walk on.
#pragma once

// A floor's regions: one per rectangle of a row that adds inside rectangles, one per row that
// adds outside them or on every tenth column; rows that add everywhere are none.
int EncounterRegionCount(int floor);
// Marks in cells[y * 128 + x] (128 x 128 entries) the cells of region `region` of the floor.
void EncounterRegionCells(int floor, int region, char* cells);

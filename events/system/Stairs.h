// The script of the stairs up (event 1) and down (event 2): a question, a fade to black, and
// the party on the destination cell of the stair code. Climbing to floors 4 and 7 the first
// time arms their story.
#pragma once
#include <cstddef>

class CEvent;

int RunStairs(CEvent& event, bool up);

// Destination of a stair, pit or updraft code: floor, cell and facing (0 keeps the facing of
// the step).
struct StairRow {
    int code;
    int floor;
    int x;
    int y;
    int facing;
};

template <size_t N>
const StairRow* FindStair(const StairRow (&table)[N], int code)
{
    for (const StairRow& row : table) {
        if (row.code == code) return &row;
    }
    return nullptr;
}

// The rows of the stairs up (or down), pit and updraft tables for a code; nullptr without one.
const StairRow* FindStairDestination(bool up, int code);
const StairRow* FindPitDestination(int code);
const StairRow* FindUpdraftDestination(int code);

// The move at the end of the fade: the automap of the floor left (not in the corridor), the
// row's floor, cell and facing (no row: the same floor again, on the same cell), the floor
// entered and its surroundings revealed. armStory lets a first climb to floors 4 and 7 arm their
// story. Returns the event's result, 1.
int TakeFloorExit(CEvent& event, const StairRow* row, bool armStory);

/*
 * Maps a placed event's number and param to its landing. Stairs, pits and updrafts take floor and
 * cell from a StairRow. Passages and teleporters keep the current floor and look up only x and y.
 * A floor drop (14) goes one floor down from the party's cell.
 */
#include "events/system/EventDestinations.h"

#include "events/system/Stairs.h"

bool FindEventDestination(int number, int param, int floor, int x, int y, EventDestination* out)
{
    const StairRow* row = nullptr;
    switch (number) {
    case 1: row = FindStairDestination(true, param); break;
    case 2: row = FindStairDestination(false, param); break;
    case 15: row = FindPitDestination(param); break;
    case 16: row = FindUpdraftDestination(param); break;
    case 5: out->floor = floor; return FindHiddenPassageLanding(param, &out->x, &out->y);
    case 6: out->floor = floor; return FindOpenedPassageLanding(param, &out->x, &out->y);
    case 12: out->floor = floor; return FindTeleporterDestination(param, &out->x, &out->y);
    case 14:
        *out = {floor - 1, x, y};
        DropLanding(param, &out->x, &out->y);
        return true;
    default: return false;
    }
    if (row == nullptr) return false;
    *out = {row->floor, row->x, row->y};
    return true;
}

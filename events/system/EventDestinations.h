// Where the placed events that move the party put it, looked up in the tables their scripts
// use: the floor maps must make every such cell walkable.
#pragma once

struct EventDestination {
    int floor;
    int x;
    int y;
};

// The cell a placed event (number, param, standing on `floor` at (x, y)) carries the party to;
// false for an event that moves no one or a param without a row.
bool FindEventDestination(int number, int param, int floor, int x, int y, EventDestination* out);

// The tables behind it, one per kind of event.
bool FindTeleporterDestination(int param, int* x, int* y);
bool FindHiddenPassageLanding(int param, int* x, int* y);
bool FindOpenedPassageLanding(int param, int* x, int* y);
// A floor drop keeps the party's cell, or puts it on the fixed cell of its param.
void DropLanding(int param, int* x, int* y);

// The system events that many floors share: stairs, arrow cells, the wind crossing ...
#pragma once
#include "events/CEvent.h"

// Stairs up and down: a Yes/No prompt, then a fade to the destination of the stair code.
class CEvent1 : public CEvent {
public:
    CEvent1(CEventManager* manager, int x, int y, int number, int param);
    int Update() override;
};

class CEvent2 : public CEvent {
public:
    CEvent2(CEventManager* manager, int x, int y, int number, int param);
    int Update() override;
};

// Treasure chests: ordinary (3), locked (4) and the chest whose item is its param (24).
class CEvent3 : public CEvent {
public:
    CEvent3(CEventManager* manager, int x, int y, int number, int param);
    int Update() override;
};

class CEvent4 : public CEvent {
public:
    CEvent4(CEventManager* manager, int x, int y, int number, int param);
    int Update() override;
};

class CEvent24 : public CEvent {
public:
    CEvent24(CEventManager* manager, int x, int y, int number, int param);
    int Update() override;
};

// Arrow cells: turn the party and let the labyrinth slide it one cell on.
class CEvent17 : public CEvent {
public:
    CEvent17(CEventManager* manager, int x, int y, int number);
    int Update() override;
};

class CEvent18 : public CEvent {
public:
    CEvent18(CEventManager* manager, int x, int y, int number);
    int Update() override;
};

class CEvent19 : public CEvent {
public:
    CEvent19(CEventManager* manager, int x, int y, int number);
    int Update() override;
};

class CEvent20 : public CEvent {
public:
    CEvent20(CEventManager* manager, int x, int y, int number);
    int Update() override;
};

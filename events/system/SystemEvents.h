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

// Pit (15) and updraft (16): a Yes/No prompt, then a fade to the destination of the code. In
// the endless corridor the pit leads from a maze level to the rest floor and on to the next
// level; the pit of code 4701 ends the play.
class CEvent15 : public CEvent {
public:
    CEvent15(CEventManager* manager, int x, int y, int number, int param);
    int Update() override;

private:
    void DrawFadingPrompt();
    int LeaveMazeLevel();
    int LeaveRestFloor();
};

class CEvent16 : public CEvent {
public:
    CEvent16(CEventManager* manager, int x, int y, int number, int param);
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

// Wind crossing: carries the party over a gap once the story allows it.
class CEvent21 : public CEvent {
public:
    CEvent21(CEventManager* manager, int x, int y, int number, int param);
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

// Hidden passages (5, and 9 that knows floor 1 only) and the opened ends they turn into (6).
class CEvent5 : public CEvent {
public:
    CEvent5(CEventManager* manager, int x, int y, int number, int param);
    int Update() override;
};

class CEvent6 : public CEvent {
public:
    CEvent6(CEventManager* manager, int x, int y, int number, int param);
    int Update() override;
};

class CEvent9 : public CEvent {
public:
    CEvent9(CEventManager* manager, int x, int y, int number, int param);
    int Update() override;
};

// Markers of an emptied chest (7), an emptied locked chest (8) and a used checkpoint (11).
class CEvent7 : public CEvent {
public:
    CEvent7(CEventManager* manager, int x, int y, int number);
    int Update() override;
};

class CEvent8 : public CEvent {
public:
    CEvent8(CEventManager* manager, int x, int y, int number);
    int Update() override;
};

class CEvent11 : public CEvent {
public:
    CEvent11(CEventManager* manager, int x, int y, int number);
    int Update() override;
};

// Checkpoint: its param is the start point it registers.
class CEvent10 : public CEvent {
public:
    CEvent10(CEventManager* manager, int x, int y, int number, int param);
    int Update() override;

private:
    void DrawNotice();
};

// Teleporter: param picks a cell of the same floor.
class CEvent12 : public CEvent {
public:
    CEvent12(CEventManager* manager, int x, int y, int number, int param);
    int Update() override;
};

// Floor drop: param 1701 lands on a fixed cell, any other keeps the party's cell.
class CEvent14 : public CEvent {
public:
    CEvent14(CEventManager* manager, int x, int y, int number, int param);
    int Update() override;
};

// Push block.
class CEvent23 : public CEvent {
public:
    CEvent23(CEventManager* manager, int x, int y, int number);
    int Update() override;
};

// Sealed boulder: param is the seal, whose test opens it.
class CEvent13 : public CEvent {
public:
    CEvent13(CEventManager* manager, int x, int y, int number, int param);
    int Update() override;

private:
    int SealLine() const;
};

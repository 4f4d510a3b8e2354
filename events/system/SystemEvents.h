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

// ---- The endless corridor

// Buff light of the rest floor: param is the effect code (class x 10000 + ...).
class CEvent25 : public CEvent {
public:
    CEvent25(CEventManager* manager, int x, int y, int number, int param);
    int Update() override;

private:
    void FormatOffer(char rows[3][160]) const;
    void Take();
};

// Shadow of every tenth level: param is the enemy fought.
class CEvent26 : public CEvent {
public:
    CEvent26(CEventManager* manager, int x, int y, int number, int param);
    int Update() override;
};

struct ExchangeOffer;

// Exchange counter of the rest floor: remnants for items.
class CEvent27 : public CEvent {
public:
    // Work entries: the highlighted row of the window, the offer in its first row, the last offer.
    enum { kCursor = 0, kScroll = 1, kLast = 2 };

    CEvent27(CEventManager* manager, int x, int y, int number);
    int Update() override;

private:
    const ExchangeOffer& Current() const;
    void OpenList();
    void DrawList();
    void DrawPurchasePrompt();
};

// Pick-ups of the maze levels: wards (28, param many), remnants (29, param many), a key (92).
class CEvent28 : public CEvent {
public:
    CEvent28(CEventManager* manager, int x, int y, int number, int param);
    int Update() override;
};

class CEvent29 : public CEvent {
public:
    CEvent29(CEventManager* manager, int x, int y, int number, int param);
    int Update() override;
};

class CEvent92 : public CEvent {
public:
    CEvent92(CEventManager* manager, int x, int y, int number);
    int Update() override;
};

// What sets one sealed-item altar apart: its map symbol, the wards its seal costs, the lottery
// tier of its prize and the line (EventText) that tells the grade of the item promised.
struct AltarSeal {
    int symbol;
    int cost;
    int tier;
    int grade;
};

// Sealed-item altar: pay wards, use a key, break the seal by force or leave; a param other than
// 0 makes the seal free.
class CSealedAltar : public CEvent {
public:
    CSealedAltar(CEventManager* manager, int x, int y, int number, int param, const AltarSeal& seal);
    int Update() override;

    const AltarSeal Seal;

private:
    void Open(int tier);
    // The prompt, its rows, the counters and the choice bar; fade 255 pops it in.
    void DrawSeal(bool lucky, int fade);
};

class CEvent93 : public CSealedAltar {
public:
    CEvent93(CEventManager* manager, int x, int y, int number, int param);
};

class CEvent94 : public CSealedAltar {
public:
    CEvent94(CEventManager* manager, int x, int y, int number, int param);
};

class CEvent95 : public CSealedAltar {
public:
    CEvent95(CEventManager* manager, int x, int y, int number, int param);
};

class CEvent96 : public CSealedAltar {
public:
    CEvent96(CEventManager* manager, int x, int y, int number, int param);
};

class CEvent97 : public CSealedAltar {
public:
    CEvent97(CEventManager* manager, int x, int y, int number, int param);
};

// Ward light: a fifth of the wards held for the map around the party.
class CEvent98 : public CEvent {
public:
    CEvent98(CEventManager* manager, int x, int y, int number);
    int Update() override;
};

// Ward trade: param is rate x 1000 + wards asked.
class CEvent99 : public CEvent {
public:
    CEvent99(CEventManager* manager, int x, int y, int number, int param);
    int Update() override;
};

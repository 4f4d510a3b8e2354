// A gate switch group: a switch flips which of its two gates is sealed, a sealed gate blocks
// its cells and says so in one line, and a marker shows on every gate cell. Pure flag logic:
// nothing but its switch opens or seals a gate, and the group never ends. Each floor's group
// names its classes with the macros below, its numbers as arguments.
#pragma once
#include "events/CEvent.h"

class CGateSwitch : public CEvent {
protected:
    CGateSwitch(CEventManager* manager, int x, int y, int number, int symbol);
    // The switch decides by flag A alone: A = 0 seals A and opens B, anything else the reverse,
    // over 1 + 40 + 20 frames of additive white, without input.
    int RunSwitch(int flagA, int flagB);
    // The same flash, but it always seals A and opens B, whatever they hold.
    int RunFixedSwitch(int flagA, int flagB);

private:
    int RunFlash(int flagA, int flagB, int firstPhase);
};

class CGate : public CEvent {
protected:
    CGate(CEventManager* manager, int x, int y, int number, int symbol);
    // One narration line, the same at every gate; decide from frame 8 ends it.
    int RunGate();
};

// The symbol on a gate cell; placed before its gate, so that decide there runs the gate.
class CGateMarker : public CEvent {
protected:
    CGateMarker(CEventManager* manager, int x, int y, int number, int symbol);

public:
    // Ends on its first call and loads nothing.
    int Update() override { return 1; }
};

// A marker that only shows its symbol on a cell, like the gate marker, but that draws the
// labyrinth view and the portraits on its one frame when an arrival on the cell starts it, so
// the screen does not go blank for that frame. It loads nothing.
class CViewMarker : public CEvent {
protected:
    CViewMarker(CEventManager* manager, int x, int y, int number, int symbol);

public:
    int Update() override;
};

// The event whose line table row (its number, phase 0) every gate shows.
constexpr int kGateLineEvent = 323;

#define DUSK_GATE_SWITCH(N, A, B, SYMBOL)                                                        \
    class CEvent##N : public CGateSwitch {                                                       \
    public:                                                                                      \
        CEvent##N(CEventManager* manager, int x, int y, int number)                              \
            : CGateSwitch(manager, x, y, number, SYMBOL) {}                                      \
        int Update() override { return RunSwitch(A, B); }                                        \
    };
#define DUSK_FIXED_GATE_SWITCH(N, A, B, SYMBOL)                                                  \
    class CEvent##N : public CGateSwitch {                                                       \
    public:                                                                                      \
        CEvent##N(CEventManager* manager, int x, int y, int number)                              \
            : CGateSwitch(manager, x, y, number, SYMBOL) {}                                      \
        int Update() override { return RunFixedSwitch(A, B); }                                   \
    };
#define DUSK_GATE(N, SYMBOL)                                                                     \
    class CEvent##N : public CGate {                                                             \
    public:                                                                                      \
        CEvent##N(CEventManager* manager, int x, int y, int number) : CGate(manager, x, y, number, SYMBOL) {} \
        int Update() override { return RunGate(); }                                              \
    };
#define DUSK_GATE_MARKER(N, SYMBOL)                                                              \
    class CEvent##N : public CGateMarker {                                                       \
    public:                                                                                      \
        CEvent##N(CEventManager* manager, int x, int y, int number)                              \
            : CGateMarker(manager, x, y, number, SYMBOL) {}                                      \
    };
#define DUSK_VIEW_MARKER(N, SYMBOL)                                                              \
    class CEvent##N : public CViewMarker {                                                       \
    public:                                                                                      \
        CEvent##N(CEventManager* manager, int x, int y, int number)                              \
            : CViewMarker(manager, x, y, number, SYMBOL) {}                                      \
    };

// Base of every event: its cell and number, its script position, the dialogue line and the
// pictures and sounds its script loads.
#pragma once

class CEventManager;
class CGameSystem;
class CLabyrinth;

// One on-screen portrait slot of the dialogue.
struct PortraitSlot {
    int Current;   // portrait id shown, 0 none
    int Timer;     // frames drawn since Current changed
    int Previous;  // portrait id fading out, 0 none
};

class CEvent {
public:
    CEventManager* Manager = nullptr;
    CGameSystem* System = nullptr;
    CLabyrinth* Labyrinth = nullptr;
    int Number = 0;
    int Param = 0;
    int Trigger = 0;
    int Symbol = 0;
    int CellX = 0;
    int CellY = 0;
    int Phase;
    int Frame;
    int DialogueOn;
    char Text[1000];
    int Reveal;
    int Speaker;
    int BoxBase = 0;  // 0 until the event's first frame loads it
    int BoxFrame = 0;
    int Work[10000];
    PortraitSlot Portraits[12];
    int Images[128];
    int Sounds[128];

    CEvent();
    // Virtual so that an event is always destroyed whole through the base pointer.
    virtual ~CEvent();
    CEvent(const CEvent&) = delete;
    CEvent& operator=(const CEvent&) = delete;

    // One frame of the event's script; the result tells the frame loop what follows:
    // 0 run on, 1 or more back to the labyrinth (2 also removes the placed event that started
    // it), -1 back to the town, any other value runs on.
    virtual int Update();

protected:
    // The part of every event class's constructor that the classes share: the manager's
    // wiring, the cell, the number, the param (0 for a class without one) and the class's
    // fixed trigger and symbol.
    void Attach(CEventManager* manager, int x, int y, int number, int param, int trigger, int symbol);
};

// Destroys an event (running or placed), releasing what it loaded.
void DeleteEvent(CEvent* event);

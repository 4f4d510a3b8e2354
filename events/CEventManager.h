// Owner of the event state: the 10000 event flags, the placed events of the current floor
// and the one running event.
#pragma once

class CGameSystem;
class CTown;
class CPartyRoster;
class CLabyrinth;
class CEvent;

constexpr int kEventFlags = 10000;
constexpr int kPlacedEventSlots = 1000;

class CEventManager {
public:
    CGameSystem* system = nullptr;
    CTown* town = nullptr;
    CPartyRoster* roster = nullptr;
    CLabyrinth* labyrinth = nullptr;

    int eventFlags[kEventFlags];  // 0 inactive, 1 armed, 2 done (3 for one ending of 513)
    CEvent* placedEvents[kPlacedEventSlots];
    CEvent* runningEvent;
    int symbolPictures[37];

    CEventManager();
    ~CEventManager();
    CEventManager(const CEventManager&) = delete;
    CEventManager& operator=(const CEventManager&) = delete;

    // Flag batches.
    void ArmNewGameFlags();
    void ArmFloors4To6Flags();
    void ArmFloors7To20Flags();
    void ArmLateFloorFlags();
    void ArmPostGameFlags();
    void ArmDeepFloorFlag();

    // Factories: a number without an event class creates nothing.
    void PlaceEvent(int number, int x, int y, int param);
    void StartEvent(int number, int x, int y, int param);

    // Places the events of one labyrinth floor into the placed-event slots.
    void PlaceFloorEvents(int floor);

    // The animated map symbol of a kind around a screen point; param is shown by kind 7 only.
    // Leaves no blending and full brightness; an unknown kind draws nothing.
    void DrawSymbol(int kind, int x, int y, int param);
};

// The event class of a number, made with the manager's wiring; nullptr for an unknown number.
CEvent* CreateEvent(CEventManager* manager, int number, int x, int y, int param);

#include "events/CEventManager.h"

#include "Kit.h"
#include "events/CEvent.h"

namespace {

// Map-symbol pictures in slot order (slot 11 is a spell picture; no EventSymbol11 exists).
constexpr const char* kSymbolPictures[37] = {
    "img1/Event/EventSymbol00.png", "img1/Event/EventSymbol01.png", "img1/Event/EventSymbol02.png",
    "img1/Event/EventSymbol03.png", "img1/Event/EventSymbol04.png", "img1/Event/EventSymbol05.png",
    "img1/Event/EventSymbol06.png", "img1/Event/EventSymbol07.png", "img1/Event/EventSymbol08.png",
    "img1/Event/EventSymbol09.png", "img1/Event/EventSymbol10.png", "img1/Spell/045.png",
    "img1/Event/EventSymbol12.png", "img1/Event/EventSymbol13.png", "img1/Event/EventSymbol14.png",
    "img1/Spell/039.png",           "img1/Event/EventSymbol15.png", "img1/Event/EventSymbol16.png",
    "img1/Dungeon/WalkShadow.png",  "img3/Event/EventSymbol17.png", "img3/Event/EventSymbol18.png",
    "img3/Event/EventSymbol19.png", "img3/Event/EventSymbol20.png", "img1/Spell/075.png",
    "img1/Spell/114.png",           "img3/Event/EventSymbol21.png", "img3/Event/EventSymbol22.png",
    "img3/Event/EventSymbol23.png", "img3/Event/EventSymbol24.png", "img3/Event/EventSymbol25.png",
    "img3/Event/EventSymbol26.png", "img3/Event/EventSymbol27.png", "img3/Event/EventSymbol28.png",
    "img3/Event/EventSymbol29.png", "img3/Event/EventSymbol30.png", "img3/Event/EventSymbol31.png",
    "img3/Event/EventSymbol32.png",
};

struct FlagRange {
    int first;
    int last;
};

// Flags armed for a new game: the system and first town events, and floors 1..3.
constexpr FlagRange kNewGameFlags[] = {
    {0, 37},     {46, 47},
    {100, 100},  {110, 110}, {114, 115}, {117, 119}, {122, 123}, {125, 125}, {131, 131}, {182, 199},
    {200, 202},  {211, 212}, {214, 214}, {217, 217}, {219, 219}, {286, 299},
    {301, 301},  {310, 310}, {314, 314}, {318, 320}, {322, 322}, {324, 326}, {383, 399},
};

// The later floors' events and chests, armed once per game (last step of the late batch).
constexpr FlagRange kLateFloorFlags[] = {
    {1164, 1179}, {1144, 1144}, {1142, 1142}, {1140, 1140}, {1130, 1130}, {1066, 1081},
    {966, 981},   {933, 933},   {865, 879},   {825, 825},   {1363, 1379}, {1460, 1474},
    {1417, 1417}, {1416, 1416}, {1581, 1584}, {1669, 1680}, {1615, 1615},
};

}  // namespace

CEventManager::CEventManager()
{
    for (int& flag : eventFlags) flag = 0;
    for (CEvent*& slot : placedEvents) slot = nullptr;
    runningEvent = nullptr;
    for (int i = 0; i < 37; ++i) symbolPictures[i] = LoadGraph(kSymbolPictures[i], 0);
}

CEventManager::~CEventManager()
{
    DeleteEvent(runningEvent);
    for (CEvent* slot : placedEvents) DeleteEvent(slot);
}

void CEventManager::ArmNewGameFlags()
{
    for (const FlagRange& r : kNewGameFlags) {
        for (int n = r.first; n <= r.last; ++n) eventFlags[n] = 1;
    }
}

void CEventManager::ArmLateFloorFlags()
{
    eventFlags[53] = 2;
    for (int n = 2110; n <= 2113; ++n) eventFlags[n] = 1;
    eventFlags[1811] = 0;
    eventFlags[1710] = 0;
    eventFlags[1611] = 1;
    eventFlags[1612] = 1;
    if (eventFlags[2014] == 0) eventFlags[1610] = 0;
    constexpr int kPillarsAndGates[] = {1615, 1415, 1127, 933, 2021, 2020};
    for (int n : kPillarsAndGates) eventFlags[n] = 1;
    for (const FlagRange& r : kLateFloorFlags) {
        for (int n = r.first; n <= r.last; ++n) eventFlags[n] = 1;
    }
}

void CEventManager::PlaceEvent(int number, int x, int y, int param)
{
    for (CEvent*& slot : placedEvents) {
        if (slot == nullptr) {
            slot = CreateEvent(this, number, x, y, param);
            return;
        }
    }
}

void CEventManager::StartEvent(int number, int x, int y, int param)
{
    DeleteEvent(runningEvent);
    runningEvent = CreateEvent(this, number, x, y, param);
}

void CEventManager::PlaceFloorEvents(int floor)
{
    (void)floor;
}

#include "events/CEventManager.h"

#include "Kit.h"
#include "events/CEvent.h"
#include "party/CPartyRoster.h"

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

// One assignment of a batch: flags first..last all take the value.
struct FlagRun {
    int first;
    int last;
    int value;
};

// A new game: flag 0 and the system events, the first town events, floors 1..3.
constexpr FlagRun kNewGameFlags[] = {
    {0, 37, 1}, {46, 47, 1},
    // floor 1
    {100, 100, 1}, {110, 110, 1}, {114, 115, 1}, {117, 119, 1}, {122, 123, 1}, {125, 125, 1}, {131, 131, 1},
    {182, 199, 1},
    // floor 2
    {200, 202, 1}, {211, 212, 1}, {214, 214, 1}, {217, 217, 1}, {219, 219, 1}, {286, 299, 1},
    // floor 3: its arrival scene (300) as well as its first checkpoint (301); with 300 left at 0 the
    // scene on the stairs' landing could never play
    {300, 301, 1}, {310, 310, 1}, {314, 314, 1}, {318, 320, 1}, {322, 322, 1}, {324, 326, 1}, {383, 399, 1},
};

// First arrival on floor 4 (flag 420 follows under its own guard).
constexpr FlagRun kFloors4To6Flags[] = {
    // floor 4
    {400, 402, 1}, {416, 418, 1}, {423, 424, 1}, {426, 427, 1}, {483, 499, 1},
    // floor 5
    {501, 502, 1}, {512, 512, 1}, {515, 515, 1}, {517, 520, 1}, {586, 599, 1},
    // floor 6
    {601, 602, 1}, {613, 613, 1}, {617, 618, 1}, {686, 699, 1},
};

// First arrival on floor 7 (flag 714 goes first under its own guard).
constexpr FlagRun kFloors7To20Flags[] = {
    // floor 7
    {700, 702, 1}, {715, 715, 1}, {724, 725, 1}, {727, 729, 1}, {777, 799, 1},
    // floor 8
    {801, 802, 1}, {813, 815, 1}, {819, 825, 1}, {880, 899, 1},
    // floor 9
    {901, 901, 1}, {912, 913, 1}, {915, 915, 1}, {917, 920, 1}, {923, 923, 1}, {925, 929, 1}, {931, 932, 1},
    {982, 999, 1},
    // floor 10
    {1000, 1002, 1}, {1010, 1010, 1}, {1019, 1022, 1}, {1082, 1099, 1},
    // floor 11: three gates of the switch groups start closed
    {1101, 1101, 1}, {1114, 1114, 1}, {1115, 1126, 1}, {1116, 1116, 0}, {1120, 1120, 0}, {1124, 1124, 0},
    {1180, 1199, 1},
    // floor 12
    {1201, 1204, 1}, {1212, 1212, 1}, {1216, 1219, 1}, {1221, 1222, 1}, {1281, 1299, 1},
    // floor 13
    {1300, 1301, 1}, {1311, 1312, 1}, {1314, 1317, 1}, {1350, 1350, 1}, {1380, 1399, 1},
    // floor 14
    {1401, 1403, 1}, {1411, 1411, 1}, {1413, 1414, 1}, {1475, 1499, 1},
    // floor 15
    {1501, 1503, 1}, {1510, 1511, 1}, {1585, 1599, 1},
    // floor 16
    {1600, 1603, 1}, {1610, 1613, 1}, {1681, 1699, 1},
    // floor 17
    {1701, 1701, 1}, {1784, 1799, 1},
    // floor 18
    {1801, 1802, 1}, {1810, 1810, 1}, {1885, 1899, 1},
    // floor 19
    {1900, 1902, 1}, {1910, 1922, 1}, {1978, 1999, 1},
    // floor 20
    {2001, 2003, 1}, {2010, 2013, 1}, {2079, 2099, 1},
};

// The late batch before its guarded step (flag 1610 only while 2014 is 0).
constexpr FlagRun kLateFloorFlagsFirst[] = {
    {53, 53, 2},  // the marker the loader tests
    {2110, 2113, 1},
    {1811, 1811, 0}, {1710, 1710, 0},
    {1611, 1612, 1},
};

// The late batch after its guarded step: the later floors' events and chests.
constexpr FlagRun kLateFloorFlagsLast[] = {
    {1615, 1615, 1}, {1415, 1415, 1}, {1127, 1127, 1}, {933, 933, 1}, {2021, 2021, 1}, {2020, 2020, 1},
    {1164, 1179, 1}, {1144, 1144, 1}, {1142, 1142, 1}, {1140, 1140, 1}, {1130, 1130, 1}, {1066, 1081, 1},
    {966, 981, 1},   {933, 933, 1},   {865, 879, 1},   {825, 825, 1},   {1363, 1379, 1}, {1460, 1474, 1},
    {1417, 1417, 1}, {1416, 1416, 1}, {1581, 1584, 1}, {1669, 1680, 1}, {1615, 1615, 1},
};

// The epilogue has started: the town's trigger fires once, floor 1's hole and the deep floors.
constexpr FlagRun kPostGameFlags[] = {
    {54, 54, 2},
    {140, 140, 1},
    // floor 50
    {5000, 5001, 1}, {5010, 5014, 1}, {5017, 5017, 1}, {5019, 5023, 1}, {5087, 5099, 1},
    // floor 49
    {4900, 4903, 1}, {4911, 4913, 1}, {4915, 4919, 1}, {4921, 4921, 1}, {4988, 4999, 1},
    // floor 48
    {4801, 4801, 1}, {4814, 4815, 1}, {4817, 4818, 1}, {4820, 4824, 1}, {4886, 4899, 1},
    // floor 47
    {4701, 4701, 1}, {4714, 4714, 1}, {4718, 4721, 1}, {4724, 4724, 1}, {4780, 4799, 1},
    // floor 46
    {4601, 4601, 1}, {4613, 4616, 1}, {4687, 4699, 1},
    // floor 45
    {4501, 4502, 1}, {4512, 4516, 1}, {4586, 4599, 1},
    // floor 44
    {4401, 4401, 1}, {4412, 4413, 1}, {4488, 4499, 1},
    // floor 21
    {2101, 2101, 1}, {2115, 2115, 1}, {2189, 2199, 1},
    // floor 22
    {2201, 2201, 1}, {2213, 2218, 1}, {2293, 2299, 1},
    // floor 23
    {2301, 2301, 1}, {2313, 2315, 1}, {2388, 2399, 1},
    // floor 24
    {2412, 2414, 1}, {2487, 2499, 1},
    // floor 25
    {2501, 2501, 1}, {2510, 2514, 1}, {2520, 2522, 1}, {2525, 2527, 1}, {2529, 2529, 1}, {2591, 2599, 1},
    // floor 26
    {2601, 2601, 1}, {2611, 2611, 1}, {2695, 2699, 1},
};

// Event 4720's end opens the last deep floor's way.
constexpr FlagRun kDeepFloorFlags[] = {
    {4617, 4617, 1},
};

// Applies a batch's runs in order, so a number named twice keeps its later value.
template <int N>
void ApplyRuns(int* flags, const FlagRun (&runs)[N])
{
    for (const FlagRun& r : runs) {
        for (int n = r.first; n <= r.last; ++n) flags[n] = r.value;
    }
}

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
    ApplyRuns(eventFlags, kNewGameFlags);
}

void CEventManager::ArmFloors4To6Flags()
{
    ApplyRuns(eventFlags, kFloors4To6Flags);
    // The floor-4 recruit's scene waits for character 12 to have joined.
    if (roster != nullptr && roster->words[Word::recruitedFlags + 12] >= 1 && eventFlags[420] == 0) {
        eventFlags[420] = 1;
    }
}

void CEventManager::ArmFloors7To20Flags()
{
    // Event 513 ends with 2 or 3 by its ending; either opens 714.
    if (eventFlags[513] >= 2) eventFlags[714] = 1;
    ApplyRuns(eventFlags, kFloors7To20Flags);
}

void CEventManager::ArmLateFloorFlags()
{
    ApplyRuns(eventFlags, kLateFloorFlagsFirst);
    if (eventFlags[2014] == 0) eventFlags[1610] = 0;
    ApplyRuns(eventFlags, kLateFloorFlagsLast);
}

void CEventManager::ArmPostGameFlags()
{
    ApplyRuns(eventFlags, kPostGameFlags);
}

void CEventManager::ArmDeepFloorFlag()
{
    ApplyRuns(eventFlags, kDeepFloorFlags);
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

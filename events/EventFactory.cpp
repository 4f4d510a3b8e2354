// The one table from event number to event class, shared by placing and starting events.
// A class is registered by putting its maker, Make<CEventNNNN>, in its row; a row whose maker
// is still nullptr builds a stand-in of the row's shape.
#include <type_traits>

#include "events/CEvent.h"
#include "events/CEvent10001.h"
#include "events/CEventManager.h"
#include "events/EventClasses.h"
#include "events/story/0100/Story0100.h"
#include "events/story/0200/Story0200.h"
#include "events/story/0300/Story0300.h"
#include "events/story/0400/Story0400.h"
#include "events/story/0700/Story0700.h"
#include "events/story/0800/Story0800.h"
#include "events/story/0500/Story0500.h"
#include "events/story/0600/Story0600.h"
#include "events/story/0900/Story0900.h"
#include "events/story/1000/Story1000.h"
#include "events/story/1100/Story1100.h"
#include "events/story/1200/Story1200.h"
#include "events/story/1300/Story1300.h"
#include "events/story/1400/Story1400.h"
#include "events/story/1500/Story1500.h"
#include "events/story/1600/Story1600.h"
#include "events/story/1700/Story1700.h"
#include "events/story/1800/Story1800.h"
#include "events/story/1900/Story1900.h"
#include "events/story/2000/Story2000.h"
#include "events/story/2100/Story2100.h"
#include "events/story/4700/Story4700.h"
#include "events/story/4800/Story4800.h"
#include "events/story/4900/Story4900.h"
#include "events/story/5000/Story5000.h"
#include "events/system/SystemEvents.h"
#include "events/town/TownEvents.h"

namespace {

enum EventShape {
    kWithoutParam,  // constructor (manager, x, y, number)
    kWithParam,     // constructor (manager, x, y, number, param)
};

// The maker of a landed class: calls the constructor of the class's own shape, so a class
// without a param never sees the one the caller passed.
template <class T>
CEvent* Make(CEventManager* manager, int x, int y, int number, int param)
{
    if constexpr (std::is_constructible_v<T, CEventManager*, int, int, int, int>) {
        // The new object goes back to the caller. EventStartsScript releases the events its test
        // maker builds with DeleteEvent.
        return new T(manager, x, y, number, param);
    } else {
        (void)param;
        return new T(manager, x, y, number);
    }
}

// One row of the table. Lookups match on number alone, so if a number appeared twice, the first
// row in array order would win.
struct EventClass {
    // The number stored in the event and used by scripts. Rows are not sorted by it (60 and 140
    // come after 2113), so every lookup is a linear scan.
    int number;
    EventShape shape;
    EventMaker make;  // nullptr until the class lands
};

// FindClass scans this front to back, so order matters only between duplicate numbers. Rows are
// grouped by kind, not by number: system events 1..4 and 15..24 come before 5..14. Every row here
// names a maker, so CreateEvent builds a CStandInEvent only after a row's maker has been set to
// nullptr. Numbers with no row at all, such as 22 or 36, make CreateEvent return nullptr.
constexpr EventClass kEventClasses[] = {
    // System events: stairs, pits and updrafts, arrow cells, wind crossing, chests
    {1, kWithParam, Make<CEvent1>},
    {2, kWithParam, Make<CEvent2>},
    {3, kWithParam, Make<CEvent3>},
    {4, kWithParam, Make<CEvent4>},
    {15, kWithParam, Make<CEvent15>},
    {16, kWithParam, Make<CEvent16>},
    {17, kWithoutParam, Make<CEvent17>},
    {18, kWithoutParam, Make<CEvent18>},
    {19, kWithoutParam, Make<CEvent19>},
    {20, kWithoutParam, Make<CEvent20>},
    {21, kWithParam, Make<CEvent21>},
    {24, kWithParam, Make<CEvent24>},

    // System events: passages, markers, checkpoint, teleporters, blockers, buff lights, exchange counter, key, altars, token services
    {5, kWithParam, Make<CEvent5>},
    {6, kWithParam, Make<CEvent6>},
    {7, kWithoutParam, Make<CEvent7>},
    {8, kWithoutParam, Make<CEvent8>},
    {9, kWithParam, Make<CEvent9>},
    {10, kWithParam, Make<CEvent10>},
    {11, kWithoutParam, Make<CEvent11>},
    {12, kWithParam, Make<CEvent12>},
    {13, kWithParam, Make<CEvent13>},
    {14, kWithParam, Make<CEvent14>},
    {23, kWithoutParam, Make<CEvent23>},
    {25, kWithParam, Make<CEvent25>},
    {26, kWithParam, Make<CEvent26>},
    {27, kWithoutParam, Make<CEvent27>},
    {28, kWithParam, Make<CEvent28>},
    {29, kWithParam, Make<CEvent29>},
    {92, kWithoutParam, Make<CEvent92>},
    {93, kWithParam, Make<CEvent93>},
    {94, kWithParam, Make<CEvent94>},
    {95, kWithParam, Make<CEvent95>},
    {96, kWithParam, Make<CEvent96>},
    {97, kWithParam, Make<CEvent97>},
    {98, kWithoutParam, Make<CEvent98>},
    {99, kWithParam, Make<CEvent99>},

    // Town events
    {30, kWithoutParam, Make<CEvent30>},
    {31, kWithoutParam, Make<CEvent31>},
    {32, kWithoutParam, Make<CEvent32>},
    {33, kWithoutParam, Make<CEvent33>},
    {34, kWithoutParam, Make<CEvent34>},
    {35, kWithoutParam, Make<CEvent35>},
    {37, kWithoutParam, Make<CEvent37>},
    {40, kWithoutParam, Make<CEvent40>},
    {41, kWithoutParam, Make<CEvent41>},
    {42, kWithoutParam, Make<CEvent42>},
    {43, kWithoutParam, Make<CEvent43>},
    {44, kWithoutParam, Make<CEvent44>},
    {45, kWithoutParam, Make<CEvent45>},
    {46, kWithoutParam, Make<CEvent46>},
    {47, kWithoutParam, Make<CEvent47>},
    {48, kWithoutParam, Make<CEvent48>},
    {49, kWithoutParam, Make<CEvent49>},
    {50, kWithoutParam, Make<CEvent50>},
    {51, kWithoutParam, Make<CEvent51>},
    {52, kWithoutParam, Make<CEvent52>},
    {61, kWithoutParam, Make<CEvent61>},
    {62, kWithoutParam, Make<CEvent62>},
    {63, kWithoutParam, Make<CEvent63>},
    {64, kWithoutParam, Make<CEvent64>},
    {65, kWithoutParam, Make<CEvent65>},
    {66, kWithoutParam, Make<CEvent66>},
    {67, kWithoutParam, Make<CEvent67>},

    // Floors 1..4
    {100, kWithoutParam, Make<CEvent100>},
    {110, kWithoutParam, Make<CEvent110>},
    {111, kWithParam, Make<CEvent111>},
    {112, kWithoutParam, Make<CEvent112>},
    {113, kWithoutParam, Make<CEvent113>},
    {114, kWithoutParam, Make<CEvent114>},
    {115, kWithoutParam, Make<CEvent115>},
    {116, kWithoutParam, Make<CEvent116>},
    {117, kWithoutParam, Make<CEvent117>},
    {118, kWithParam, Make<CEvent118>},
    {119, kWithoutParam, Make<CEvent119>},
    {120, kWithParam, Make<CEvent120>},
    {121, kWithoutParam, Make<CEvent121>},
    {122, kWithoutParam, Make<CEvent122>},
    {123, kWithoutParam, Make<CEvent123>},
    {124, kWithoutParam, Make<CEvent124>},
    {125, kWithoutParam, Make<CEvent125>},
    {127, kWithoutParam, Make<CEvent127>},
    {130, kWithoutParam, Make<CEvent130>},
    {131, kWithoutParam, Make<CEvent131>},
    {132, kWithoutParam, Make<CEvent132>},
    {133, kWithoutParam, Make<CEvent133>},
    {134, kWithParam, Make<CEvent134>},
    {200, kWithoutParam, Make<CEvent200>},
    {210, kWithoutParam, Make<CEvent210>},
    {211, kWithoutParam, Make<CEvent211>},
    {212, kWithParam, Make<CEvent212>},
    {213, kWithoutParam, Make<CEvent213>},
    {214, kWithoutParam, Make<CEvent214>},
    {215, kWithParam, Make<CEvent215>},
    {216, kWithoutParam, Make<CEvent216>},
    {217, kWithParam, Make<CEvent217>},
    {218, kWithoutParam, Make<CEvent218>},
    {219, kWithoutParam, Make<CEvent219>},
    {220, kWithoutParam, Make<CEvent220>},
    {300, kWithoutParam, Make<CEvent300>},
    {310, kWithoutParam, Make<CEvent310>},
    {311, kWithParam, Make<CEvent311>},
    {312, kWithoutParam, Make<CEvent312>},
    {313, kWithoutParam, Make<CEvent313>},
    {314, kWithoutParam, Make<CEvent314>},
    {315, kWithoutParam, Make<CEvent315>},
    {316, kWithoutParam, Make<CEvent316>},
    {317, kWithParam, Make<CEvent317>},
    {318, kWithoutParam, Make<CEvent318>},
    {319, kWithParam, Make<CEvent319>},
    {320, kWithParam, Make<CEvent320>},
    {321, kWithoutParam, Make<CEvent321>},
    {322, kWithoutParam, Make<CEvent322>},
    {323, kWithoutParam, Make<CEvent323>},
    {324, kWithoutParam, Make<CEvent324>},
    {325, kWithoutParam, Make<CEvent325>},
    {326, kWithoutParam, Make<CEvent326>},
    {327, kWithParam, Make<CEvent327>},
    {400, kWithoutParam, Make<CEvent400>},
    {410, kWithoutParam, Make<CEvent410>},
    {411, kWithoutParam, Make<CEvent411>},
    {412, kWithParam, Make<CEvent412>},
    {413, kWithParam, Make<CEvent413>},
    {415, kWithParam, Make<CEvent415>},
    {416, kWithoutParam, Make<CEvent416>},
    {417, kWithoutParam, Make<CEvent417>},
    {418, kWithoutParam, Make<CEvent418>},
    {419, kWithoutParam, Make<CEvent419>},
    {420, kWithoutParam, Make<CEvent420>},
    {421, kWithoutParam, Make<CEvent421>},
    {422, kWithoutParam, Make<CEvent422>},
    {424, kWithoutParam, Make<CEvent424>},
    {425, kWithoutParam, Make<CEvent425>},
    {426, kWithoutParam, Make<CEvent426>},
    {427, kWithoutParam, Make<CEvent427>},
    {428, kWithParam, Make<CEvent428>},

    // Floors 5..10
    {510, kWithoutParam, Make<CEvent510>},
    {511, kWithParam, Make<CEvent511>},
    {512, kWithoutParam, Make<CEvent512>},
    {513, kWithoutParam, Make<CEvent513>},
    {514, kWithoutParam, Make<CEvent514>},
    {515, kWithParam, Make<CEvent515>},
    {516, kWithParam, Make<CEvent516>},
    {517, kWithoutParam, Make<CEvent517>},
    {520, kWithoutParam, Make<CEvent520>},
    {521, kWithParam, Make<CEvent521>},
    {610, kWithParam, Make<CEvent610>},
    {611, kWithoutParam, Make<CEvent611>},
    {612, kWithoutParam, Make<CEvent612>},
    {613, kWithParam, Make<CEvent613>},
    {614, kWithParam, Make<CEvent614>},
    {615, kWithParam, Make<CEvent615>},
    {616, kWithoutParam, Make<CEvent616>},
    {619, kWithoutParam, Make<CEvent619>},
    {620, kWithParam, Make<CEvent620>},
    {700, kWithoutParam, Make<CEvent700>},
    {710, kWithoutParam, Make<CEvent710>},
    {711, kWithoutParam, Make<CEvent711>},
    {712, kWithoutParam, Make<CEvent712>},
    {713, kWithoutParam, Make<CEvent713>},
    {714, kWithoutParam, Make<CEvent714>},
    {715, kWithoutParam, Make<CEvent715>},
    {716, kWithParam, Make<CEvent716>},
    {717, kWithParam, Make<CEvent717>},
    {718, kWithParam, Make<CEvent718>},
    {719, kWithoutParam, Make<CEvent719>},
    {720, kWithoutParam, Make<CEvent720>},
    {721, kWithParam, Make<CEvent721>},
    {722, kWithoutParam, Make<CEvent722>},
    {723, kWithoutParam, Make<CEvent723>},
    {729, kWithoutParam, Make<CEvent729>},
    {730, kWithParam, Make<CEvent730>},
    {810, kWithoutParam, Make<CEvent810>},
    {811, kWithoutParam, Make<CEvent811>},
    {812, kWithoutParam, Make<CEvent812>},
    {813, kWithoutParam, Make<CEvent813>},
    {814, kWithParam, Make<CEvent814>},
    {815, kWithParam, Make<CEvent815>},
    {816, kWithoutParam, Make<CEvent816>},
    {817, kWithoutParam, Make<CEvent817>},
    {818, kWithoutParam, Make<CEvent818>},
    {819, kWithoutParam, Make<CEvent819>},
    {820, kWithoutParam, Make<CEvent820>},
    {821, kWithoutParam, Make<CEvent821>},
    {822, kWithoutParam, Make<CEvent822>},
    {823, kWithoutParam, Make<CEvent823>},
    {824, kWithoutParam, Make<CEvent824>},
    {825, kWithoutParam, Make<CEvent825>},
    {910, kWithoutParam, Make<CEvent910>},
    {911, kWithoutParam, Make<CEvent911>},
    {912, kWithoutParam, Make<CEvent912>},
    {913, kWithParam, Make<CEvent913>},
    {914, kWithoutParam, Make<CEvent914>},
    {915, kWithoutParam, Make<CEvent915>},
    {917, kWithoutParam, Make<CEvent917>},
    {918, kWithoutParam, Make<CEvent918>},
    {919, kWithoutParam, Make<CEvent919>},
    {920, kWithoutParam, Make<CEvent920>},
    {921, kWithoutParam, Make<CEvent921>},
    {922, kWithoutParam, Make<CEvent922>},
    {923, kWithoutParam, Make<CEvent923>},
    {924, kWithParam, Make<CEvent924>},
    {925, kWithoutParam, Make<CEvent925>},
    {926, kWithoutParam, Make<CEvent926>},
    {929, kWithoutParam, Make<CEvent929>},
    {930, kWithoutParam, Make<CEvent930>},
    {931, kWithoutParam, Make<CEvent931>},
    {932, kWithoutParam, Make<CEvent932>},
    {933, kWithParam, Make<CEvent933>},
    {1000, kWithoutParam, Make<CEvent1000>},
    {1010, kWithParam, Make<CEvent1010>},
    {1011, kWithoutParam, Make<CEvent1011>},
    {1012, kWithoutParam, Make<CEvent1012>},
    {1013, kWithoutParam, Make<CEvent1013>},
    {1014, kWithoutParam, Make<CEvent1014>},
    {1015, kWithoutParam, Make<CEvent1015>},
    {1016, kWithoutParam, Make<CEvent1016>},
    {1017, kWithoutParam, Make<CEvent1017>},
    {1018, kWithoutParam, Make<CEvent1018>},
    {1019, kWithoutParam, Make<CEvent1019>},
    {1020, kWithoutParam, Make<CEvent1020>},
    {1021, kWithoutParam, Make<CEvent1021>},

    // Floors 11..21
    {1110, kWithoutParam, Make<CEvent1110>},
    {1111, kWithoutParam, Make<CEvent1111>},
    {1112, kWithoutParam, Make<CEvent1112>},
    {1113, kWithoutParam, Make<CEvent1113>},
    {1114, kWithoutParam, Make<CEvent1114>},
    {1115, kWithoutParam, Make<CEvent1115>},
    {1116, kWithoutParam, Make<CEvent1116>},
    {1117, kWithoutParam, Make<CEvent1117>},
    {1118, kWithoutParam, Make<CEvent1118>},
    {1119, kWithoutParam, Make<CEvent1119>},
    {1120, kWithoutParam, Make<CEvent1120>},
    {1121, kWithoutParam, Make<CEvent1121>},
    {1122, kWithoutParam, Make<CEvent1122>},
    {1123, kWithoutParam, Make<CEvent1123>},
    {1124, kWithoutParam, Make<CEvent1124>},
    {1125, kWithoutParam, Make<CEvent1125>},
    {1126, kWithoutParam, Make<CEvent1126>},
    {1127, kWithParam, Make<CEvent1127>},
    {1130, kWithoutParam, Make<CEvent1130>},
    {1140, kWithoutParam, Make<CEvent1140>},
    {1141, kWithoutParam, Make<CEvent1141>},
    {1142, kWithoutParam, Make<CEvent1142>},
    {1143, kWithoutParam, Make<CEvent1143>},
    {1144, kWithoutParam, Make<CEvent1144>},
    {1145, kWithoutParam, Make<CEvent1145>},
    {1210, kWithoutParam, Make<CEvent1210>},
    {1211, kWithParam, Make<CEvent1211>},
    {1212, kWithParam, Make<CEvent1212>},
    {1213, kWithoutParam, Make<CEvent1213>},
    {1214, kWithoutParam, Make<CEvent1214>},
    {1216, kWithParam, Make<CEvent1216>},
    {1217, kWithParam, Make<CEvent1217>},
    {1300, kWithoutParam, Make<CEvent1300>},
    {1310, kWithoutParam, Make<CEvent1310>},
    {1311, kWithoutParam, Make<CEvent1311>},
    {1312, kWithoutParam, Make<CEvent1312>},
    {1313, kWithoutParam, Make<CEvent1313>},
    {1314, kWithParam, Make<CEvent1314>},
    {1315, kWithoutParam, Make<CEvent1315>},
    {1316, kWithParam, Make<CEvent1316>},
    {1317, kWithParam, Make<CEvent1317>},
    {1350, kWithParam, Make<CEvent1350>},
    {1352, kWithoutParam, Make<CEvent1352>},
    {1410, kWithoutParam, Make<CEvent1410>},
    {1411, kWithoutParam, Make<CEvent1411>},
    {1412, kWithParam, Make<CEvent1412>},
    {1413, kWithParam, Make<CEvent1413>},
    {1415, kWithParam, Make<CEvent1415>},
    {1416, kWithoutParam, Make<CEvent1416>},
    {1417, kWithoutParam, Make<CEvent1417>},
    {1420, kWithParam, Make<CEvent1420>},
    {1510, kWithParam, Make<CEvent1510>},
    {1511, kWithParam, Make<CEvent1511>},
    {1512, kWithParam, Make<CEvent1512>},
    {1600, kWithoutParam, Make<CEvent1600>},
    {1610, kWithParam, Make<CEvent1610>},
    {1611, kWithoutParam, Make<CEvent1611>},
    {1612, kWithoutParam, Make<CEvent1612>},
    {1613, kWithParam, Make<CEvent1613>},
    {1614, kWithParam, Make<CEvent1614>},
    {1615, kWithParam, Make<CEvent1615>},
    {1710, kWithParam, Make<CEvent1710>},
    {1810, kWithParam, Make<CEvent1810>},
    {1811, kWithParam, Make<CEvent1811>},
    {1812, kWithParam, Make<CEvent1812>},
    {1900, kWithoutParam, Make<CEvent1900>},
    {1910, kWithoutParam, Make<CEvent1910>},
    {1911, kWithoutParam, Make<CEvent1911>},
    {1912, kWithoutParam, Make<CEvent1912>},
    {1913, kWithoutParam, Make<CEvent1913>},
    {1914, kWithoutParam, Make<CEvent1914>},
    {1915, kWithoutParam, Make<CEvent1915>},
    {1916, kWithoutParam, Make<CEvent1916>},
    {1917, kWithoutParam, Make<CEvent1917>},
    {1918, kWithoutParam, Make<CEvent1918>},
    {1919, kWithoutParam, Make<CEvent1919>},
    {1920, kWithoutParam, Make<CEvent1920>},
    {1921, kWithoutParam, Make<CEvent1921>},
    {1922, kWithoutParam, Make<CEvent1922>},
    {2010, kWithParam, Make<CEvent2010>},
    {2011, kWithParam, Make<CEvent2011>},
    {2012, kWithoutParam, Make<CEvent2012>},
    {2013, kWithParam, Make<CEvent2013>},
    {2020, kWithParam, Make<CEvent2020>},
    {2021, kWithParam, Make<CEvent2021>},
    {2022, kWithParam, Make<CEvent2022>},
    {2023, kWithParam, Make<CEvent2023>},
    {2110, kWithoutParam, Make<CEvent2110>},
    {2111, kWithoutParam, Make<CEvent2111>},
    {2112, kWithoutParam, Make<CEvent2112>},
    {2113, kWithoutParam, Make<CEvent2113>},

    // Epilogue, floor-1 hole, floor-21 extras, deep floors 47..50, test event
    {60, kWithoutParam, Make<CEvent60>},
    {140, kWithoutParam, Make<CEvent140>},
    {2115, kWithoutParam, Make<CEvent2115>},
    {2116, kWithoutParam, Make<CEvent2116>},
    {2117, kWithoutParam, Make<CEvent2117>},
    {2123, kWithoutParam, Make<CEvent2123>},
    {2124, kWithoutParam, Make<CEvent2124>},
    {4714, kWithoutParam, Make<CEvent4714>},
    {4715, kWithoutParam, Make<CEvent4715>},
    {4716, kWithoutParam, Make<CEvent4716>},
    {4717, kWithoutParam, Make<CEvent4717>},
    {4718, kWithParam, Make<CEvent4718>},
    {4719, kWithParam, Make<CEvent4719>},
    {4720, kWithParam, Make<CEvent4720>},
    {4721, kWithParam, Make<CEvent4721>},
    {4724, kWithoutParam, Make<CEvent4724>},
    {4725, kWithoutParam, Make<CEvent4725>},
    {4813, kWithoutParam, Make<CEvent4813>},
    {4814, kWithParam, Make<CEvent4814>},
    {4815, kWithParam, Make<CEvent4815>},
    {4816, kWithoutParam, Make<CEvent4816>},
    {4817, kWithParam, Make<CEvent4817>},
    {4818, kWithParam, Make<CEvent4818>},
    {4820, kWithoutParam, Make<CEvent4820>},
    {4821, kWithoutParam, Make<CEvent4821>},
    {4822, kWithoutParam, Make<CEvent4822>},
    {4823, kWithoutParam, Make<CEvent4823>},
    {4824, kWithoutParam, Make<CEvent4824>},
    {4900, kWithoutParam, Make<CEvent4900>},
    {4911, kWithParam, Make<CEvent4911>},
    {4912, kWithParam, Make<CEvent4912>},
    {4913, kWithoutParam, Make<CEvent4913>},
    {4914, kWithoutParam, Make<CEvent4914>},
    {4915, kWithParam, Make<CEvent4915>},
    {4916, kWithoutParam, Make<CEvent4916>},
    {4917, kWithoutParam, Make<CEvent4917>},
    {4918, kWithoutParam, Make<CEvent4918>},
    {4919, kWithoutParam, Make<CEvent4919>},
    {4920, kWithoutParam, Make<CEvent4920>},
    {4921, kWithoutParam, Make<CEvent4921>},
    {5000, kWithoutParam, Make<CEvent5000>},
    {5010, kWithParam, Make<CEvent5010>},
    {5011, kWithParam, Make<CEvent5011>},
    {5012, kWithoutParam, Make<CEvent5012>},
    {5013, kWithoutParam, Make<CEvent5013>},
    {5014, kWithoutParam, Make<CEvent5014>},
    {5017, kWithParam, Make<CEvent5017>},
    {5019, kWithoutParam, Make<CEvent5019>},
    {5020, kWithoutParam, Make<CEvent5020>},
    {5021, kWithoutParam, Make<CEvent5021>},
    {5022, kWithoutParam, Make<CEvent5022>},
    {5023, kWithoutParam, Make<CEvent5023>},
    {10001, kWithoutParam, Make<CEvent10001>},
};

// The town's story scenes: their stand-ins hand back to the town, every other stand-in to the
// labyrinth.
constexpr int kTownScenes[] = {30, 31, 32, 33, 34, 35, 37, 40, 41, 42, 43, 44, 45, 46,
                               47, 48, 49, 50, 51, 52, 60, 61, 62, 63, 64, 67};

bool IsTownScene(int number)
{
    // Any match ends the scan at once; list order has no effect on the answer.
    for (int n : kTownScenes) {
        if (n == number) return true;
    }
    return false;
}

// Stands for a class that has not landed: it keeps what the factory gave it, starts nothing
// and changes nothing, and its first frame ends it.
class CStandInEvent : public CEvent {
public:
    // The param arrives already zeroed by CreateEvent when the row's shape is kWithoutParam.
    // Everything is handed to Attach, with zeros for its last two arguments.
    CStandInEvent(CEventManager* manager, int x, int y, int number, int param)
    {
        Attach(manager, x, y, number, param, 0, 0);
    }
    // Its first call already ends the event. Number 41 gives -1, the same value FinishTownScene
    // returns when a real town scene ends; number 120 gives 1.
    int Update() override { return IsTownScene(Number) ? -1 : 1; }
};

// When set, this is tried before the table, both in EventStartsScript and in CreateEvent. A
// nullptr from it falls through to the table, so it can replace some numbers and leave the rest
// alone. It stays in force until SetTestEventMaker is called again.
EventMaker g_testMaker = nullptr;

// Returns a pointer into the static table, valid for the whole run, or nullptr for a number
// without a row. For example, 17 finds its system row, while 22 finds nothing.
const EventClass* FindClass(int number)
{
    for (const EventClass& c : kEventClasses) {
        if (c.number == number) return &c;
    }
    return nullptr;
}

}  // namespace

// True only for numbers with a row. g_testMaker is not consulted, so a number that only the test
// maker handles reports false here, even though CreateEvent can still build it.
bool EventNumberKnown(int number)
{
    return FindClass(number) != nullptr;
}

// Reads the row's declared shape. An unknown number gives false, the same answer as a
// kWithoutParam row, so a caller cannot tell the two apart with this alone.
bool EventTakesParam(int number)
{
    const EventClass* c = FindClass(number);
    return c != nullptr && c->shape == kWithParam;
}

// True when the row has a maker. Like EventNumberKnown, it ignores g_testMaker.
bool EventClassLanded(int number)
{
    const EventClass* c = FindClass(number);
    return c != nullptr && c->make != nullptr;
}

// Probes the test maker by building an event at (0, 0) with param 0 and deleting it at once. Any
// non-null result counts as a script. If there is no test maker, or it returns nullptr for this
// number, the answer comes from the table row's maker.
bool EventStartsScript(CEventManager* manager, int number)
{
    if (g_testMaker != nullptr) {
        // The probe passes param 0 whatever the real call would pass, so a test maker that refuses
        // a number only for certain params is answered as if it saw 0.
        if (CEvent* event = g_testMaker(manager, 0, 0, number, 0)) {
            DeleteEvent(event);
            return true;
        }
    }
    return EventClassLanded(number);
}

// Passing nullptr returns both EventStartsScript and CreateEvent to table-only behaviour.
void SetTestEventMaker(EventMaker maker)
{
    g_testMaker = maker;
}

CEvent* CreateEvent(CEventManager* manager, int number, int x, int y, int param)
{
    if (g_testMaker != nullptr) {
        // A test-made event is returned as is, without checking that the number has a row;
        // EventNumberKnown may still say false for it.
        if (CEvent* event = g_testMaker(manager, x, y, number, param)) return event;
    }
    const EventClass* c = FindClass(number);
    if (c == nullptr) return nullptr;
    if (c->make != nullptr) return c->make(manager, x, y, number, param);
    return new CStandInEvent(manager, x, y, number, c->shape == kWithParam ? param : 0);
}

// The story classes by number with their scripts: one row per class, in number order.
#include "events/script/ScriptRunner.h"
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
#include "events/town/TownEvents.h"

namespace {

// One row of the lookup: an event number paired with the script that runs for that event.
struct ScriptEntry {
    // The number FindEventScript matches exactly. The numbers have gaps (there is no 36, 38 or
    // 39), and a number with no row has no script.
    int number;
    // Points at a static member of the event class, so it stays valid for the whole run. The table
    // only reads through it.
    const EventScript* script;
};

// Lookup is a linear scan, so a row is found wherever it stands. EventScriptNumber, though, lists
// rows in this array order, so index order is not number order: 825 comes directly before 510. The
// section comments only group rows and do not affect lookup.
const ScriptEntry kScripts[] = {
    {30, &CEvent30::Script},
    {31, &CEvent31::Script},
    {32, &CEvent32::Script},
    {33, &CEvent33::Script},
    {34, &CEvent34::Script},
    {35, &CEvent35::Script},
    {37, &CEvent37::Script},
    {40, &CEvent40::Script},
    {41, &CEvent41::Script},
    {42, &CEvent42::Script},
    {43, &CEvent43::Script},
    {44, &CEvent44::Script},
    {45, &CEvent45::Script},
    {46, &CEvent46::Script},
    {47, &CEvent47::Script},
    {48, &CEvent48::Script},
    {49, &CEvent49::Script},
    {50, &CEvent50::Script},
    {51, &CEvent51::Script},
    {52, &CEvent52::Script},
    {60, &CEvent60::Script},
    {61, &CEvent61::Script},
    {62, &CEvent62::Script},
    {63, &CEvent63::Script},
    {64, &CEvent64::Script},
    {65, &CEvent65::Script},
    {66, &CEvent66::Script},
    {67, &CEvent67::Script},
    {100, &CEvent100::Script},
    {110, &CEvent110::Script},
    {111, &CEvent111::Script},
    {112, &CEvent112::Script},
    {113, &CEvent113::Script},
    {114, &CEvent114::Script},
    {115, &CEvent115::Script},
    {116, &CEvent116::Script},
    {117, &CEvent117::Script},
    {118, &CEvent118::Script},
    {119, &CEvent119::Script},
    {120, &CEvent120::Script},
    {121, &CEvent121::Script},
    {122, &CEvent122::Script},
    {123, &CEvent123::Script},
    {124, &CEvent124::Script},
    {125, &CEvent125::Script},
    {127, &CEvent127::Script},
    {130, &CEvent130::Script},
    {131, &CEvent131::Script},
    {132, &CEvent132::Script},
    {133, &CEvent133::Script},
    {134, &CEvent134::Script},
    {140, &CEvent140::Script},
    {200, &CEvent200::Script},
    {210, &CEvent210::Script},
    {211, &CEvent211::Script},
    {212, &CEvent212::Script},
    {213, &CEvent213::Script},
    {214, &CEvent214::Script},
    {215, &CEvent215::Script},
    {216, &CEvent216::Script},
    {217, &CEvent217::Script},
    {218, &CEvent218::Script},
    {219, &CEvent219::Script},
    {220, &CEvent220::Script},
    {300, &CEvent300::Script},
    {310, &CEvent310::Script},
    {311, &CEvent311::Script},
    {312, &CEvent312::Script},
    {313, &CEvent313::Script},
    {314, &CEvent314::Script},
    {315, &CEvent315::Script},
    {316, &CEvent316::Script},
    {317, &CEvent317::Script},
    {318, &CEvent318::Script},
    {319, &CEvent319::Script},
    {320, &CEvent320::Script},
    {321, &CEvent321::Script},
    {326, &CEvent326::Script},
    {327, &CEvent327::Script},
    {400, &CEvent400::Script},
    {410, &CEvent410::Script},
    {411, &CEvent411::Script},
    {412, &CEvent412::Script},
    {413, &CEvent413::Script},
    {415, &CEvent415::Script},
    {416, &CEvent416::Script},
    {417, &CEvent417::Script},
    {418, &CEvent418::Script},
    {419, &CEvent419::Script},
    {420, &CEvent420::Script},
    {421, &CEvent421::Script},
    {422, &CEvent422::Script},
    {428, &CEvent428::Script},
    {700, &CEvent700::Script},
    {710, &CEvent710::Script},
    {711, &CEvent711::Script},
    {712, &CEvent712::Script},
    {713, &CEvent713::Script},
    {714, &CEvent714::Script},
    {715, &CEvent715::Script},
    {716, &CEvent716::Script},
    {717, &CEvent717::Script},
    {718, &CEvent718::Script},
    {719, &CEvent719::Script},
    {720, &CEvent720::Script},
    {721, &CEvent721::Script},
    {722, &CEvent722::Script},
    {723, &CEvent723::Script},
    {729, &CEvent729::Script},
    {730, &CEvent730::Script},
    {810, &CEvent810::Script},
    {811, &CEvent811::Script},
    {812, &CEvent812::Script},
    {813, &CEvent813::Script},
    {814, &CEvent814::Script},
    {815, &CEvent815::Script},
    {816, &CEvent816::Script},
    {817, &CEvent817::Script},
    {818, &CEvent818::Script},
    {819, &CEvent819::Script},
    {820, &CEvent820::Script},
    {821, &CEvent821::Script},
    {822, &CEvent822::Script},
    {823, &CEvent823::Script},
    {824, &CEvent824::Script},
    {825, &CEvent825::Script},
    {510, &CEvent510::Script},
    {511, &CEvent511::Script},
    {512, &CEvent512::Script},
    {513, &CEvent513::Script},
    {514, &CEvent514::Script},
    {515, &CEvent515::Script},
    {516, &CEvent516::Script},
    {517, &CEvent517::Script},
    {520, &CEvent520::Script},
    {521, &CEvent521::Script},
    {610, &CEvent610::Script},
    {611, &CEvent611::Script},
    {612, &CEvent612::Script},
    {613, &CEvent613::Script},
    {614, &CEvent614::Script},
    {615, &CEvent615::Script},
    {616, &CEvent616::Script},
    {619, &CEvent619::Script},
    {620, &CEvent620::Script},
    {910, &CEvent910::Script},
    {911, &CEvent911::Script},
    {912, &CEvent912::Script},
    {913, &CEvent913::Script},
    {914, &CEvent914::Script},
    {915, &CEvent915::Script},
    {917, &CEvent917::Script},
    {918, &CEvent918::Script},
    {919, &CEvent919::Script},
    {920, &CEvent920::Script},
    {921, &CEvent921::Script},
    {922, &CEvent922::Script},
    {923, &CEvent923::Script},
    {924, &CEvent924::Script},
    {925, &CEvent925::Script},
    {926, &CEvent926::Script},
    {933, &CEvent933::Script},
    {1000, &CEvent1000::Script},
    {1010, &CEvent1010::Script},
    {1011, &CEvent1011::Script},
    {1012, &CEvent1012::Script},
    {1013, &CEvent1013::Script},
    {1014, &CEvent1014::Script},
    {1015, &CEvent1015::Script},
    {1016, &CEvent1016::Script},
    {1017, &CEvent1017::Script},
    {1018, &CEvent1018::Script},
    {1019, &CEvent1019::Script},
    {1020, &CEvent1020::Script},
    {1021, &CEvent1021::Script},
    {1110, &CEvent1110::Script},
    {1111, &CEvent1111::Script},
    {1112, &CEvent1112::Script},
    {1113, &CEvent1113::Script},
    {1114, &CEvent1114::Script},
    {1127, &CEvent1127::Script},
    {1130, &CEvent1130::Script},
    {1140, &CEvent1140::Script},
    {1141, &CEvent1141::Script},
    {1142, &CEvent1142::Script},
    {1143, &CEvent1143::Script},
    {1144, &CEvent1144::Script},
    {1145, &CEvent1145::Script},
    {1210, &CEvent1210::Script},
    {1211, &CEvent1211::Script},
    {1212, &CEvent1212::Script},
    {1213, &CEvent1213::Script},
    {1214, &CEvent1214::Script},
    {1216, &CEvent1216::Script},
    {1217, &CEvent1217::Script},
    // Floors 13 to 18.
    {1300, &CEvent1300::Script},
    {1310, &CEvent1310::Script},
    {1311, &CEvent1311::Script},
    {1312, &CEvent1312::Script},
    {1313, &CEvent1313::Script},
    {1314, &CEvent1314::Script},
    {1315, &CEvent1315::Script},
    {1316, &CEvent1316::Script},
    {1317, &CEvent1317::Script},
    {1350, &CEvent1350::Script},
    {1352, &CEvent1352::Script},
    {1410, &CEvent1410::Script},
    {1411, &CEvent1411::Script},
    {1412, &CEvent1412::Script},
    {1413, &CEvent1413::Script},
    {1415, &CEvent1415::Script},
    {1416, &CEvent1416::Script},
    {1417, &CEvent1417::Script},
    {1420, &CEvent1420::Script},
    {1510, &CEvent1510::Script},
    {1511, &CEvent1511::Script},
    {1512, &CEvent1512::Script},
    {1600, &CEvent1600::Script},
    {1610, &CEvent1610::Script},
    {1611, &CEvent1611::Script},
    {1612, &CEvent1612::Script},
    {1613, &CEvent1613::Script},
    {1614, &CEvent1614::Script},
    {1615, &CEvent1615::Script},
    {1710, &CEvent1710::Script},
    {1810, &CEvent1810::Script},
    {1811, &CEvent1811::Script},
    {1812, &CEvent1812::Script},
    {1900, &CEvent1900::Script},
    {2010, &CEvent2010::Script},
    {2011, &CEvent2011::Script},
    {2012, &CEvent2012::Script},
    {2013, &CEvent2013::Script},
    {2020, &CEvent2020::Script},
    {2021, &CEvent2021::Script},
    {2022, &CEvent2022::Script},
    {2023, &CEvent2023::Script},
    {2110, &CEvent2110::Script},
    {2111, &CEvent2111::Script},
    {2112, &CEvent2112::Script},
    {2113, &CEvent2113::Script},
    // ---- The post-game: floor 48 and floor 21 after the ending ----
    {2115, &CEvent2115::Script},
    {2116, &CEvent2116::Script},
    {2117, &CEvent2117::Script},
    {2123, &CEvent2123::Script},
    {2124, &CEvent2124::Script},
    {4813, &CEvent4813::Script},
    {4814, &CEvent4814::Script},
    {4815, &CEvent4815::Script},
    {4816, &CEvent4816::Script},
    {4817, &CEvent4817::Script},
    {4818, &CEvent4818::Script},
    {4820, &CEvent4820::Script},
    {4821, &CEvent4821::Script},
    {4822, &CEvent4822::Script},
    {4823, &CEvent4823::Script},
    {4824, &CEvent4824::Script},

    // ---- The post-game: floor 47 and the great hole ----

    // ---- The post-game: floors 49 and 50 ----
};

}  // namespace

// Scans kScripts front to back and returns the script of the first row whose number matches.
// FindEventScript(37) passes 30 to 35 and returns &CEvent37::Script. FindEventScript(36) checks
// every row and returns nullptr, so callers must test the result before using it.
const EventScript* FindEventScript(int number)
{
    // Takes each row by const reference, so the scan copies nothing.
    for (const ScriptEntry& entry : kScripts) {
        // The first match wins. If a number were listed twice, the later row could never be
        // returned.
        if (entry.number == number) return entry.script;
    }
    // Reached for any number without a row, including 0 and negative numbers.
    return nullptr;
}

// Counts the table's rows, for walking it by index together with EventScriptNumber.
int EventScriptCount()
{
    // std::size takes the count from the array type, so adding or removing a row changes the
    // result without further edits.
    return static_cast<int>(std::size(kScripts));
}

// Gives the number of the row at an index. Callers loop the index from 0 to EventScriptCount() - 1
// and can pass each number to FindEventScript.
int EventScriptNumber(int index)
{
    // An index outside the table yields 0, a number no row carries (the smallest is 30), so 0
    // marks a bad index. Index 0 gives 30; index -1 or EventScriptCount() gives 0.
    return index >= 0 && index < EventScriptCount() ? kScripts[index].number : 0;
}

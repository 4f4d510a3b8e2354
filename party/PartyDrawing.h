// The party drawing that the town, the camp menu, the battle screens and the events share:
// member panels and bars, plates, gauges, equipment slots, stat and resistance blocks with
// their comparisons, the recruited lists and the item page.
//
// These belong with the party roster; they take it as their first argument. Each call draws
// one frame at the given position and keeps no state, except that the two list drawings
// rebuild the roster's recruited list, which the facilities read back by cursor position.
#pragma once
#include <cstdint>

class CPartyRoster;
class CRosterRecord;

// Panels and plates.
void DrawMemberPanel(CPartyRoster& roster, int x, int y, int c, int r, int g, int b);
// The short name and level where a member panel at (x, y) writes them; the formation cursor
// writes them again over the panel it lights up, on the same pixels.
void DrawMemberPanelName(CPartyRoster& roster, int x, int y, const CRosterRecord& record);
void DrawFrontRowBar(CPartyRoster& roster, int r, int g, int b);
void DrawFormationBar(CPartyRoster& roster, int r, int g, int b);
void DrawMemberPlate(CPartyRoster& roster, int x, int y, int c);
// The twelve plates of a formation, front row lowest, each row above 56 higher and 12 to the
// right; DrawFormationGrid draws the current one.
void DrawFormationPlates(CPartyRoster& roster, int x, int y, const int characters[12]);
void DrawFormationGrid(CPartyRoster& roster, int x, int y);

// Equipment and stats; k is the colour 0..8 of the choice bars.
void DrawEquipmentSlots(CPartyRoster& roster, int c, int x, int y);
void DrawStatBlock(CPartyRoster& roster, int c, int x, int y, int k);
void DrawResistances(CPartyRoster& roster, int c, int x, int y, int k);
// c's values against record o's: a rise in blue-green with an up arrow, a fall in red.
void DrawStatComparison(CPartyRoster& roster, int c, int o, int x, int y, int k);
void DrawResistComparison(CPartyRoster& roster, int c, int o, int x, int y, int k);

// Gauges with their numbers.
void DrawHpGauge(CPartyRoster& roster, int x, int y, int64_t value, int64_t maximum);
void DrawMpGauge(CPartyRoster& roster, int x, int y, int64_t value, int64_t maximum);
void DrawTpGauge(CPartyRoster& roster, int x, int y, int64_t value, int64_t maximum);

// Kinds of a full-width list entry.
enum ListEntryKind : int {
    LIST_PLAIN = 0,
    LIST_EXPERIENCE = 1,
    LIST_BONUS_POINTS = 2,
    LIST_EPITHET = 3,
    LIST_SUBCLASS = 4,
};

// Dim rules of a full-width list entry.
enum ListDimRule : int {
    DIM_NEVER = 0,
    DIM_CANNOT_LEVEL_UP = 1,
    DIM_LEVEL_ONE = 2,
    DIM_NO_BONUS_POINTS = 3,
};

constexpr int kRecruitedListEntries = 60;

// Rebuilds the recruited list in the roster: entry e holds e + 1 when that character's
// recruited mark is exactly 1, 0 when not, -1 after the last recruited character.
void BuildRecruitedList(CPartyRoster& roster);
// List value at entry e; -1 outside the list.
int GetRecruitedListEntry(const CPartyRoster& roster, int e);

void DrawRecruitedList(CPartyRoster& roster, int x, int y, int firstRow, int rows, int plate, int kind,
                       int dimRule);
void DrawListEntry(CPartyRoster& roster, int x, int y, int c, int plate, int kind, int dimRule);
void DrawRecruitedHalfList(CPartyRoster& roster, int x, int y, int firstRow, int rows, int mark);
void DrawListEntryHalf(CPartyRoster& roster, int x, int y, int c, int mark);

// The 20 item ids page x 20 + 1 .. page x 20 + 20, with the page header of its group.
void DrawItemPage(CPartyRoster& roster, int page, int x, int y);

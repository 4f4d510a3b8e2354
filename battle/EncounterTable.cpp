// The encounter table of random battles: which enemies a floor's region may send, how many,
// and the weighted lottery that places them in the enemy slots.
#include "Kit.h"
#include "battle/CBattleManager.h"
#include "battle/EncounterRegions.h"
#include "labyrinth/CLabyrinth.h"
#include "party/CUnit.h"

namespace {

// Builds the enemy lottery for a random battle and gives the floor maps the same region data. Each
// kRows entry pairs a floor and a region with weighted picks. SetUpRandomEncounter walks every row
// of the floor whose region holds the party's cell and pours each pick's copies into encounterPool
// through AddToEncounterPool; in the endless corridor it fills the pool from kCorridorBlocks
// instead. FloorEnemyCount sets how many enemies to draw, and PlaceEncounterEnemies draws random
// pool entries, so each copy is one ticket. FindEncounterRegion numbers the same rows' regions for
// EncounterRegionCount and EncounterRegionCells, and kLow and kHigh serve as open rectangle edges.
constexpr int kLow = -1000000;
constexpr int kHigh = 1000000;

struct Rect {
    int x0, x1, y0, y1;  // inclusive
};

// XY bounds both axes. X and Y leave the other axis open from kLow to kHigh, so X(52, 53) is a
// full-height strip two columns wide.
constexpr Rect XY(int x0, int x1, int y0, int y1) { return {x0, x1, y0, y1}; }
constexpr Rect X(int x0, int x1) { return {x0, x1, kLow, kHigh}; }
constexpr Rect Y(int y0, int y1) { return {kLow, kHigh, y0, y1}; }

// kInside holds cells in any of the rects, or every cell when count is 0. kOutside holds cells in
// none of them. kEveryTenthColumn ignores the rects and holds columns 0, 10, 20 and so on at any
// y.
enum RegionMode { kInside, kOutside, kEveryTenthColumn };

struct Region {
    int mode;
    int count;  // 0 with kInside: every cell
    Rect rects[4];
};

constexpr Region kAll = {kInside, 0, {}};
constexpr Region kTenthColumns = {kEveryTenthColumn, 0, {}};
// Holds and FindEncounterRegion read only the first count entries of rects; the rest stay
// zero-initialised.
constexpr Region In(Rect a) { return {kInside, 1, {a}}; }
constexpr Region In(Rect a, Rect b) { return {kInside, 2, {a, b}}; }
constexpr Region In(Rect a, Rect b, Rect c) { return {kInside, 3, {a, b, c}}; }
constexpr Region In(Rect a, Rect b, Rect c, Rect d) { return {kInside, 4, {a, b, c, d}}; }
constexpr Region Out(Rect a) { return {kOutside, 1, {a}}; }
constexpr Region Out(Rect a, Rect b) { return {kOutside, 2, {a, b}}; }

bool Contains(const Rect& r, int x, int y)
{
    return x >= r.x0 && x <= r.x1 && y >= r.y0 && y <= r.y1;
}

// Every rectangle is tested, even after a hit. With Out(XY(62, 68, 51, 75)), cell (61, 60) is held
// and cell (62, 60) is not.
bool Holds(const Region& g, int x, int y)
{
    if (g.mode == kEveryTenthColumn) return x % 10 == 0;
    bool inAny = false;
    for (int i = 0; i < g.count; i++) inAny = inAny || Contains(g.rects[i], x, y);
    if (g.mode == kOutside) return !inAny;
    return g.count == 0 || inAny;
}

// copies is the number of pool entries, that is lottery tickets, the enemy gets. tier is passed
// through to CreateEnemy with each entry and defaults to 1.
struct Pick {
    int enemy;
    int copies;
    int tier = 1;
};

// A row that uses all 26 picks, as floor 25's does, has no zero entry; the range loop in
// SetUpRandomEncounter then stops at the array's end.
constexpr int kRowPicks = 26;

struct Row {
    int floor;
    Region region;
    Pick picks[kRowPicks];  // enemy 0 ends the list
};

// Floors 23 and 24 share these two pick lists but split the map differently. Floor 23 uses A north
// of y 60 and B from y 60 down. Floor 24 uses A inside the central square and B outside it.
#define FLOOR_23_24_A                                                                                          \
    {{220, 32, 11}, {295, 32, 2}, {142, 32, 3}, {105, 32, 3}, {316, 24}, {320, 64}, {321, 64}, {322, 24},       \
     {323, 8}, {108, 50, 2}, {310, 80, 2}, {312, 80, 2}, {314, 80, 2}, {315, 80, 2}, {311, 64, 2}, {313, 16, 2}, \
     {330, 64}, {331, 16}, {332, 16}, {333, 32}, {334, 8}}
#define FLOOR_23_24_B                                                                                           \
    {{220, 24, 11}, {295, 24, 2}, {142, 24, 3}, {105, 24, 3}, {316, 72}, {320, 48}, {321, 48}, {322, 50},        \
     {323, 16}, {108, 40, 2}, {310, 72, 2}, {312, 72, 2}, {314, 72, 2}, {315, 72, 2}, {311, 72, 2}, {313, 108, 2}, \
     {330, 108}, {331, 108}, {332, 108}, {333, 72}, {334, 36}}

// Rows of each floor in the order they add; every row whose region holds the party's cell adds.
constexpr Row kRows[] = {
    {1, In(XY(44, 79, 61, 86), XY(56, 71, 51, 86)), {{101, 100}}},
    {1, Out(XY(62, 68, 51, 75)), {{102, 100}}},
    {1, kAll, {{103, 100}}},
    {1, In(X(52, 53), X(74, 75), Y(47, 48), Y(81, 82)), {{104, 15}}},
    {1, Out(XY(59, 71, 50, 76), XY(59, 79, 68, 76)), {{105, 100}}},
    {1, In(X(kLow, 61), X(69, kHigh)), {{106, 100}}},
    {1, In(XY(62, 79, 38, 49), XY(69, 79, 38, 68)), {{107, 100}}},

    {2, kAll, {{107, 60}, {101, 80, 2}, {103, 80, 2}, {108, 100}}},
    {2, In(XY(39, 59, 45, 87), XY(39, 68, 45, 62), XY(39, 84, 45, 57), XY(39, 84, 72, 87)), {{109, 100}}},
    {2, In(XY(39, 63, 45, 87), XY(39, 68, 45, 62), XY(39, 84, 45, 57)), {{106, 80, 2}}},
    {2, In(XY(39, 60, 45, 87), XY(39, 68, 45, 62), XY(39, 69, 70, 87)), {{110, 100}}},
    {2, In(XY(39, 60, 45, 87), XY(39, 68, 45, 62)), {{111, 20}}},

    {3, In(XY(37, 62, 35, 60)), {{109, 80}}},
    {3, In(XY(37, 80, 35, 52)), {{110, 80}}},
    {3, kAll, {{102, 100, 2}, {112, 100}, {111, 8}}},
    {3, In(XY(37, 80, 55, 72), XY(59, 80, 35, 72)), {{113, 100}}},
    {3, In(XY(57, 80, 35, 72)), {{105, 100, 2}}},
    {3, In(XY(37, 80, 50, 72)), {{114, 100}}},
    {3, In(XY(37, 43, 58, 64), XY(76, 80, 52, 59)), {{115, 40}}},
    {3, kTenthColumns, {{104, 25, 2}}},

    {4, In(XY(36, 83, 61, 83)), {{113, 100}}},
    {4, In(XY(36, 83, 36, 83)), {{140, 100}, {141, 100}, {142, 100}}},
    {4, In(XY(36, 83, 36, 66)), {{143, 100}}},
    {4, In(XY(36, 83, 36, 59)), {{144, 100}}},
    {4, In(XY(36, 83, 36, 83)), {{145, 6}}},
    {4, In(XY(59, 61, 49, 54)), {{145, 34}}},

    {5, In(XY(35, 53, 35, 69), XY(35, 71, 35, 59)), {{143, 100}}},
    {5, In(XY(35, 85, 35, 56)), {{144, 100}}},
    {5, In(XY(57, 85, 35, 85)), {{140, 100, 2}}},
    {5, In(XY(35, 85, 57, 85)), {{142, 100, 2}}},
    {5, In(XY(35, 85, 35, 85)), {{150, 100}, {151, 100}}},
    {5, In(XY(54, 85, 67, 85), XY(68, 85, 35, 85)), {{152, 100}}},
    {5, In(XY(58, 62, 38, 44)), {{153, 50}}},
    {5, In(XY(55, 65, 67, 72)), {{153, 25}}},

    {6, In(XY(31, 59, 51, 79)), {{151, 100}}},
    {6, In(XY(31, 49, 41, 79), XY(31, 59, 61, 79)), {{150, 100}}},
    {6, In(XY(31, 49, 31, 79), XY(31, 59, 61, 79)), {{152, 100}}},
    {6, In(XY(31, 79, 31, 79)), {{141, 100, 2}, {143, 100, 2}, {160, 100}}},
    {6, In(XY(51, 79, 31, 59), XY(61, 79, 31, 79)), {{144, 100, 2}}},
    {6, In(XY(51, 79, 31, 59), XY(61, 79, 31, 70)), {{161, 100}}},
    {6, In(XY(61, 79, 31, 79)), {{162, 100}}},
    {6, In(XY(31, 79, 31, 79)), {{163, 5}}},
    {6, In(XY(63, 68, 53, 55)), {{163, 45}}},
    {6, In(XY(31, 79, 31, 79)), {{164, 5}}},
    {6, In(XY(61, 69, 31, 39)), {{164, 45}}},

    {7, kAll, {{160, 50}, {170, 100}, {171, 100}, {172, 100}, {173, 100}, {174, 100}, {175, 100}}},
    {7, In(XY(51, 53, 66, 71)), {{176, 50}}},

    {8, In(XY(kLow, 75, kLow, 79)), {{175, 60}, {171, 100, 2}, {174, 100, 2}, {180, 100}, {181, 100}, {182, 100}}},
    {8, In(XY(33, 37, 53, 59)), {{183, 50}}},
    {8, In(X(76, kHigh), Y(80, kHigh)),
     {{170, 100, 10}, {194, 100, 10}, {195, 100, 10}, {172, 100, 10}, {192, 100, 10}, {191, 100, 10}, {184, 100, 10},
      {185, 100, 10}}},

    {9, In(XY(kLow, 74, kLow, 74)),
     {{182, 60}, {181, 100, 2}, {170, 100, 2}, {175, 100, 2}, {190, 100}, {191, 100}, {192, 100}, {183, 4}}},
    {9, In(XY(70, 74, 70, 73)), {{193, 50}}},
    {9, In(X(75, kHigh), Y(75, kHigh)),
     {{181, 100, 10}, {170, 100, 10}, {175, 100, 10}, {176, 100, 10}, {194, 100, 10}, {195, 100, 10}}},

    {10, In(XY(kLow, 79, kLow, 79)), {{192, 50}, {200, 100}, {201, 100}, {202, 100}, {203, 100}, {204, 100}, {205, 100}}},
    {10, In(XY(47, 50, 64, 67)), {{206, 50}}},
    {10, In(X(80, kHigh), Y(80, kHigh)),
     {{201, 100, 10}, {205, 100, 10}, {204, 100, 10}, {213, 100, 10}, {214, 100, 10}, {207, 100, 10}, {208, 100, 10}}},

    {11, In(XY(kLow, 79, kLow, 79)),
     {{204, 60}, {205, 60}, {200, 100, 2}, {202, 100, 2}, {210, 100}, {211, 100}, {212, 100}}},
    {11, In(X(80, kHigh), Y(80, kHigh)),
     {{220, 100, 10}, {221, 100, 10}, {222, 100, 10}, {212, 100, 10}, {201, 100, 10}, {213, 100, 10}, {214, 100, 10}}},

    {12, kAll, {{212, 50}, {203, 100, 2}, {210, 100, 2}, {201, 100, 2}, {220, 100}, {221, 100}, {222, 100}, {223, 5}}},
    {12, In(XY(47, 53, 41, 47)), {{223, 45}}},

    {13, In(XY(kLow, 80, kLow, 80)), {{210, 50, 3}, {230, 100}, {231, 100}, {232, 100}, {233, 100}, {234, 100}, {235, 5}}},
    {13, In(X(81, kHigh), Y(81, kHigh)), {{232, 100, 10}, {250, 200, 10}, {241, 100, 10}, {236, 100, 10}, {237, 100, 10}}},

    {14, In(XY(kLow, 80, kLow, 80)),
     {{234, 40}, {230, 100, 2}, {233, 100, 2}, {231, 100, 2}, {240, 100}, {241, 100}, {242, 100}, {243, 5}}},
    {14, In(XY(34, 36, 21, 28)), {{243, 45}}},
    {14, In(X(81, kHigh), Y(81, kHigh)),
     {{232, 100, 10}, {236, 100, 10}, {237, 100, 10}, {242, 100, 10}, {230, 100, 10}, {244, 100, 10}, {245, 100, 10}}},

    {15, In(XY(kLow, 80, kLow, 80)),
     {{242, 50}, {234, 100, 2}, {240, 100, 2}, {232, 100, 2}, {250, 300}, {243, 4}, {235, 4, 2}}},
    {15, In(X(81, kHigh), Y(81, kHigh)),
     {{244, 100, 10}, {245, 100, 10}, {250, 100, 10}, {234, 40, 10}, {231, 100, 10}, {253, 100, 10}, {254, 100, 10}}},

    {16, In(XY(kLow, 80, kLow, 80)),
     {{250, 100}, {240, 100, 3}, {260, 100}, {261, 100}, {262, 100}, {263, 100}, {264, 100}, {265, 100}, {266, 5}}},
    {16, In(XY(30, 34, 36, 39)), {{266, 66}}},
    {16, In(X(81, kHigh), Y(81, kHigh)),
     {{272, 100, 10}, {240, 100, 10}, {113, 100, 10}, {267, 100, 10}, {268, 100, 10}, {269, 100, 10}}},
    {16, In(X(84, kHigh)), {{274, 60, 10}}},

    {17, kAll, {{264, 50}, {265, 50}, {261, 100, 2}, {262, 100, 2}, {270, 100}, {271, 100}, {272, 100}, {273, 4}}},
    {17, In(XY(79, 83, 79, 83)), {{273, 46}}},

    {18, kAll,
     {{271, 60}, {260, 100, 2}, {263, 100, 2}, {272, 100, 2}, {280, 100}, {281, 100}, {282, 100}, {266, 5}, {273, 4}}},

    {19, kAll, {{280, 100, 2}, {281, 100, 2}, {290, 100}, {291, 100}, {292, 100}, {293, 100}, {294, 100}, {295, 50}}},

    {20, In(Y(kLow, 80)), {{293, 50}, {294, 50}, {292, 50}, {295, 100}, {291, 100, 2}}},
    {20, In(XY(60, kHigh, kLow, 80)), {{296, 100}, {297, 20}, {298, 100}, {299, 20}}},
    {20, In(XY(kLow, 59, kLow, 80)), {{296, 20}, {297, 100}, {298, 20}, {299, 100}}},
    {20, In(Y(81, kHigh)), {{300, 100}, {301, 100}, {302, 100}, {303, 100}, {304, 100}, {305, 100}, {306, 100}}},

    {21, kAll,
     {{220, 100, 11}, {295, 100, 2}, {142, 100, 3}, {105, 100, 3}, {310, 72}, {311, 72}, {312, 72}, {313, 60}, {314, 60},
      {315, 60}, {316, 24}}},

    {22, kAll,
     {{220, 64, 11}, {295, 64, 2}, {142, 64, 3}, {105, 64, 3}, {310, 88}, {311, 88}, {312, 88}, {313, 88}, {314, 88},
      {315, 88}, {316, 24}, {320, 100}, {321, 100}, {322, 24}, {323, 8}, {108, 100, 2}}},

    {23, In(Y(kLow, 59)), FLOOR_23_24_A},
    {24, In(XY(45, 75, 35, 65)), FLOOR_23_24_A},
    {23, In(Y(60, kHigh)), FLOOR_23_24_B},
    {24, Out(XY(45, 75, 35, 65)), FLOOR_23_24_B},

    {25, kAll,
     {{220, 20, 11}, {295, 20, 2}, {142, 20, 3}, {105, 20, 3}, {316, 48}, {322, 48}, {323, 8}, {310, 48, 2},
      {312, 48, 2}, {314, 48, 2}, {315, 48, 2}, {311, 48, 2}, {313, 48, 2}, {330, 48}, {331, 48}, {332, 48},
      {333, 72}, {334, 48}, {350, 100}, {351, 100}, {352, 100}, {353, 48}, {354, 48}, {355, 16}, {356, 8}, {357, 8}}},

    {26, kAll,
     {{316, 88}, {322, 88}, {323, 24}, {310, 40, 2}, {312, 40, 2}, {314, 40, 2}, {315, 40, 2}, {311, 40, 2},
      {313, 40, 2}, {330, 40}, {331, 40}, {332, 40}, {333, 88}, {334, 64}, {350, 100}, {351, 100}, {352, 100},
      {353, 100}, {354, 100}, {355, 32}, {356, 24}, {357, 8}}},

    {44, kAll,
     {{550, 56, 2}, {551, 72, 2}, {552, 40}, {553, 72, 2}, {554, 64}, {555, 48, 2}, {556, 40}, {150, 24, 2},
      {113, 24, 11}, {161, 24, 2}, {141, 24, 3}, {563, 64}, {560, 64}, {561, 64}, {562, 40}, {570, 88}, {571, 88},
      {572, 48}, {573, 8}}},
    {45, kAll,
     {{550, 72, 2}, {551, 60}, {552, 60}, {553, 60}, {554, 96}, {555, 72}, {556, 36}, {150, 36, 2}, {113, 36, 11},
      {161, 36, 2}, {141, 36, 3}, {563, 80}, {560, 80}, {561, 80}, {562, 24}}},
    {46, kAll,
     {{550, 100}, {551, 100}, {552, 100}, {553, 100}, {554, 50}, {555, 24}, {556, 12}, {150, 60, 2}, {113, 60, 11},
      {161, 60, 2}, {141, 60, 3}}},

    {47, In(XY(30, 89, 61, 89)),
     {{267, 32}, {268, 32}, {269, 32}, {260, 50, 3}, {263, 50, 3}, {510, 50}, {511, 50}, {513, 24}, {520, 72},
      {271, 72, 2}, {521, 72}, {522, 72}, {523, 32}, {514, 32}, {512, 100}, {530, 100}, {531, 100}, {532, 40},
      {535, 144}, {536, 144}, {537, 144}, {538, 84}, {515, 10}}},
    {47, Out(XY(30, 89, 61, 89)),
     {{260, 24, 3}, {263, 24, 3}, {510, 24}, {511, 24}, {513, 24}, {520, 48}, {271, 48, 2}, {521, 48}, {522, 48},
      {523, 36}, {514, 36}, {512, 72}, {530, 72}, {531, 72}, {532, 48}, {535, 128}, {536, 128}, {537, 128}, {538, 88},
      {515, 10}, {540, 144}, {541, 144}}},

    {48, In(XY(30, 89, 61, 89)),
     {{267, 24}, {268, 24}, {269, 24}, {260, 32, 3}, {263, 64, 3}, {510, 64}, {511, 64}, {512, 128}, {513, 128},
      {514, 128}, {515, 6}, {520, 128}, {271, 128, 2}, {521, 128}, {522, 128}, {523, 24}, {530, 256}, {531, 256},
      {532, 128}}},
    {48, Out(XY(30, 89, 61, 89)),
     {{267, 32}, {268, 32}, {269, 32}, {260, 64, 3}, {263, 64, 3}, {510, 64}, {511, 64}, {513, 24}, {520, 88},
      {271, 88, 2}, {521, 88}, {522, 88}, {523, 32}, {514, 32}, {512, 100}, {530, 100}, {531, 100}, {532, 40},
      {535, 156}, {536, 156}, {537, 156}, {538, 74}}},
    {48, In(XY(57, 64, 32, 44)), {{538, 540}}},

    {49, kAll,
     {{267, 32}, {268, 32}, {269, 32}, {260, 56, 3}, {263, 56, 3}, {510, 76}, {511, 76}, {512, 48}, {513, 128},
      {514, 48}, {515, 6}, {520, 128}, {271, 128, 2}, {521, 128}, {522, 128}, {523, 24}}},
    {49, In(XY(82, 85, 52, 55)), {{523, 480}}},

    {50, kAll,
     {{267, 70}, {268, 70}, {269, 70}, {260, 96, 3}, {263, 96, 3}, {510, 150}, {511, 150}, {512, 48}, {513, 72},
      {514, 40}}},
    {50, In(XY(39, 47, 59, 67)), {{514, 240}}},
    {50, kAll, {{515, 6}}},
    {50, In(XY(39, 47, 59, 67)), {{515, 160}}},
};

#undef FLOOR_23_24_A
#undef FLOOR_23_24_B

// The endless corridor's blocks: numbers first..last, copies by depth D and rest floors R.
struct CorridorBlock {
    // first and last are both included, so the block {3001, 3012} adds twelve enemy numbers.
    int first;
    int last;
};

// Nine blocks, matched by index to the cases of CorridorCopies; together they list 90 enemy
// numbers.
constexpr CorridorBlock kCorridorBlocks[9] = {
    {3001, 3012}, {3101, 3112}, {3201, 3211}, {3301, 3310}, {3401, 3410},
    {3501, 3510}, {3601, 3610}, {3701, 3708}, {3801, 3807},
};

int Max(int a, int b)
{
    return a > b ? a : b;
}

int Min(int a, int b)
{
    return a < b ? a : b;
}

// Copies for each number of block `block` at depth D with R rests. Blocks 0..3 start high and fall
// with D to a floor of 40, and block 4 stays at 40. Blocks 5..8 start low and grow with D up to
// 40, plus a share of R, under a cap. At D = 30, R = 10: block 0 gets Max(40, 60) = 60, block 5
// gets Min(60, 23 + 5) = 28, and block 8 gets Min(60, 3 + 5) = 8.
int CorridorCopies(int block, int D, int R)
{
    switch (block) {
    case 0: return Max(40, 120 - 2 * D);
    case 1: return Max(40, 120 - D);
    case 2: return Max(40, 100 - (2 * D) / 5);
    case 3: return Max(40, 80 - D / 6);
    case 4: return 40;
    case 5: return Min(60, Min(40, D / 10 + 20) + R / 2);
    case 6: return Min(80, Min(40, D / 14 + 8) + R);
    case 7: return Min(70, Min(40, D / 20 + 4) + (2 * R) / 3);
    // Every block index from 8 up lands here.
    default: return Min(60, Min(40, D / 30 + 2) + R / 2);
    }
}

// 2 + GetRand(spread); a 2 becomes 3 when GetRand(99) is below the chance.
int TwoPlus(int spread, int chanceOfThree)
{
    int n = 2 + GetRand(spread);
    // The second draw happens only when the first gave 2. With TwoPlus(3, 50), the outcomes 2..5
    // start even and half the 2s become 3, leaving 2 at one in eight and 3 at three in eight.
    if (chanceOfThree > 0 && n == 2 && GetRand(99) < chanceOfThree) n = 3;
    return n;
}

// The number of enemies to try to place, by floor and for some floors by the party's cell. A
// result above the five enemy slots is cut short when PlaceEncounterEnemies finds them full.
int FloorEnemyCount(int floor, int x, int y)
{
    switch (floor) {
    case 1: {
        const int base = (x >= 56 && x <= 71 && y >= 51 && y <= 75) ? 2 : 3;
        // The multiplier runs from 50 to 200 percent. With base 3, GetRand 0 gives 3 * 50 / 100 =
        // 1, and GetRand 150 gives 6, which is clamped to 5. Base 2 gives 1..4.
        int n = base * (GetRand(150) + 50) / 100;
        if (n < 1) n = 1;
        if (n > 5) n = 5;
        return n;
    }
    case 2:
    case 3: return 3;
    case 4:
    case 5:
    case 6: {
        // Starts at 2..4, then a one-in-three chance (r below 33 of 100) moves it one step, down
        // where `fewer` holds and up elsewhere, for 1..5 in all. Floor 4 counts fewer on rows y ≥
        // 61; floors 5 and 6 count fewer on the half where x + y ≤ 119.
        int n = 2 + GetRand(2);
        const int r = GetRand(99);
        const bool fewer = floor == 4 ? y >= 61 : x + y <= 119;
        if (r < 33) n += fewer ? -1 : 1;
        return n;
    }
    case 7: return 2 + GetRand(1);
    case 8:
    case 48: return 2 + GetRand(2);
    // For floors 9 to 16, the corner test here matches the first kRows region of the floor, so the
    // count and the pool change at the same boundary.
    case 9: return (x <= 74 && y <= 74) ? TwoPlus(3, 50) : TwoPlus(2, 0);
    case 10: return (x <= 79 && y <= 79) ? TwoPlus(1, 33) : TwoPlus(2, 0);
    case 11: return (x <= 79 && y <= 79) ? TwoPlus(2, 33) : TwoPlus(2, 0);
    case 12: return TwoPlus(3, 50);
    case 13:
    case 16: return (x <= 80 && y <= 80) ? TwoPlus(1, 33) : TwoPlus(2, 0);
    case 14: return (x <= 80 && y <= 80) ? TwoPlus(2, 33) : TwoPlus(2, 0);
    case 15: return (x <= 80 && y <= 80) ? TwoPlus(3, 0) : TwoPlus(2, 0);
    case 17:
    case 19: return TwoPlus(2, 33);
    case 18:
    case 21:
    case 22:
    case 23:
    case 24:
    case 44:
    case 45:
    case 46:
    case 47: return 2 + GetRand(3);
    // Floor 20's southern part (y > 80), where its last kRows row adds, always has a single enemy.
    case 20: return y <= 80 ? TwoPlus(2, 33) : 1;
    case 25:
    case 26: return 1 + GetRand(4);
    // Floors 49 and 50 draw one enemy fewer inside their central box: 1..4 against 2..5 on floor
    // 49.
    case 49: return (x >= 43 && x <= 73 && y >= 44 && y <= 77) ? 1 + GetRand(3) : 2 + GetRand(3);
    case 50: return (x >= 42 && x <= 61 && y >= 38 && y <= 70) ? 1 + GetRand(2) : 2 + GetRand(3);
    default: return 0;  // floors 27..43 have no encounters
    }
}

}  // namespace

namespace {

// Region `index` of the floor as a row and the rectangle within it (-1: the row's whole region).
bool FindEncounterRegion(int floor, int index, const Row** row, int* rect)
{
    // Region numbers run over the floor's rows in table order. An inside row with rects gives one
    // number per rect, an outside or tenth-column row gives one for its whole region, and kAll
    // gives none. On floor 1, index 3 skips row 0 (two rects) and row 1 (one), passes the kAll
    // row, and lands on rect 0 of row 3, X(52, 53).
    for (const Row& r : kRows) {
        if (r.floor != floor) continue;
        const bool byRects = r.region.mode == kInside && r.region.count > 0;
        const bool whole = r.region.mode != kInside;
        const int parts = byRects ? r.region.count : (whole ? 1 : 0);
        if (index < parts) {
            *row = &r;
            *rect = byRects ? index : -1;
            return true;
        }
        index -= parts;
    }
    return false;
}

}  // namespace

// Probes indexes 0, 1, 2 and so on until FindEncounterRegion fails, rescanning kRows for each.
// Floor 1 yields 12, and floor 19, which has only a kAll row, yields 0.
int EncounterRegionCount(int floor)
{
    int count = 0;
    const Row* row = nullptr;
    int rect = 0;
    while (FindEncounterRegion(floor, count, &row, &rect)) count++;
    return count;
}

// An unknown region leaves found false and writes all zeros, so the whole buffer is always
// written. A single-rect region marks just that rectangle, not the row's full region. The loops
// cover only the grid, so the open edges kLow and kHigh clip to it.
void EncounterRegionCells(int floor, int region, char* cells)
{
    const Row* row = nullptr;
    int rect = 0;
    const bool found = FindEncounterRegion(floor, region, &row, &rect);
    for (int y = 0; y < kFloorSize; y++) {
        for (int x = 0; x < kFloorSize; x++) {
            const bool in = found && (rect >= 0 ? Contains(row->region.rects[rect], x, y) : Holds(row->region, x, y));
            cells[y * kFloorSize + x] = in ? 1 : 0;
        }
    }
}

// Appends `copies` entries starting at the first empty one (enemyNumber 0) and skips past filled
// ones. Once the pool is full, the remaining copies are dropped, so earlier rows keep their share
// when the pool overflows. Copies of 0 or less add nothing.
void CBattleManager::AddToEncounterPool(int enemy, int copies, int tier)
{
    int free = 0;
    while (free < kEncounterPoolEntries && encounterPool[free].enemyNumber != 0) free++;
    for (int c = 0; c < copies && free < kEncounterPoolEntries; c++) {
        encounterPool[free] = {enemy, tier};
        while (free < kEncounterPoolEntries && encounterPool[free].enemyNumber != 0) free++;
    }
}

void CBattleManager::SetUpRandomEncounter(int floor, int x, int y)
{
    int n = 0;
    // Emptying every entry first leaves only this encounter's rows in the pool; AddToEncounterPool
    // finds free entries by their enemyNumber of 0.
    for (EncounterEntry& e : encounterPool) e = {0, 0};
    for (int s = kFirstEnemySlot; s < kBattleSlots; s++) {
        DeleteUnit(units[s]);
        units[s] = nullptr;
    }
    // The corridor ignores floor, x and y. The count is 1..5, and every number of every block gets
    // CorridorCopies entries at tier 1.
    if (labyrinth && labyrinth->EndlessMode == 1) {
        n = 1 + GetRand(4);
        const int D = labyrinth->Floor;
        const int R = labyrinth->CorridorRestCount;
        for (int b = 0; b < 9; b++) {
            const int copies = CorridorCopies(b, D, R);
            for (int number = kCorridorBlocks[b].first; number <= kCorridorBlocks[b].last; number++)
                AddToEncounterPool(number, copies, 1);
        }
    } else {
        n = FloorEnemyCount(floor, x, y);
        for (const Row& row : kRows) {
            // Every matching row adds, not just the first, so a cell in several regions gets all
            // their picks. On floor 1, for example, the kAll row adds enemy 103 everywhere beside
            // the others.
            if (row.floor != floor || !Holds(row.region, x, y)) continue;
            for (const Pick& p : row.picks) {
                if (p.enemy == 0) break;
                AddToEncounterPool(p.enemy, p.copies, p.tier);
            }
        }
    }
    PlaceEncounterEnemies(n);
}

// Draws enemies one at a time: a random slot among the five enemy slots and a random pool index
// from 0 to last. If the slot is occupied, the draw is thrown away and retried.
void CBattleManager::PlaceEncounterEnemies(int count)
{
    int placed = 0;
    for (int s = kFirstEnemySlot; s < kBattleSlots; s++) {
        DeleteUnit(units[s]);
        units[s] = nullptr;
    }
    int last = -1;
    while (last + 1 < kEncounterPoolEntries && encounterPool[last + 1].enemyNumber != 0) last++;
    while (placed < count) {
        // Five slots at most: a count above that would never end.
        bool anyEmpty = false;
        for (int s = kFirstEnemySlot; s < kBattleSlots; s++) anyEmpty = anyEmpty || !units[s];
        if (!anyEmpty) break;
        const int slot = kFirstEnemySlot + GetRand(4);
        const int index = GetRand(last);
        if (units[slot]) continue;
        // An index outside the pool passes enemy 0 with tier 0 to CreateEnemy.
        const EncounterEntry e = index >= 0 && index < kEncounterPoolEntries ? encounterPool[index] : EncounterEntry{0, 0};
        CreateEnemy(slot, e.enemyNumber, e.tier);
        placed++;
    }
}

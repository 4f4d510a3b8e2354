// The floor maps. Every cell a floor must offer (its arrival cells, the cells of its placed
// events in every variant, where its stairs, pits, teleporters, passages and drops put the
// party, its field bosses' homes and ground in every encounter region) is joined into one
// network of corridors grown from the floor's first arrival cell, with small rooms where the
// party arrives. Corridors never run through a cell that an event blocks (such an event stands
// at the end of its own corridor, reached by facing it), through the wall a hidden passage
// leads through, over the chasm between two wind crossings or past a crossing's sides: a
// crossing is stepped onto only from the cell behind it. The same input gives the same bytes
// on every run.
#include "FloorMaps.h"

#include <algorithm>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>

#include "battle/EncounterRegions.h"
#include "events/CEvent.h"
#include "events/CEventManager.h"
#include "events/system/EventDestinations.h"
#include "labyrinth/CLabyrinth.h"
#include "town/TownTables.h"

namespace {

namespace fs = std::filesystem;

constexpr int kSize = 128;
constexpr int kCells = kSize * kSize;
constexpr int kDone = 2;
constexpr int kCrossingEvent = 21;

// Event numbers that block their cell while armed. The classes that have landed say so
// themselves (the floor maps' test holds the two together); this list also speaks for those
// still to come: boulders and push blocks, the plant blockers, switches, gates and barriers
// of the floors' mechanisms, and the story's own blockers.
constexpr int kBlockingEvents[] = {
    13,   23,   114,  322,  323,  324,  326,  424,  425,  426,  517,  819,  820,  821,  822,  823,  824,
    825,  917,  919,  925,  929,  930,  931,  1115, 1116, 1117, 1119, 1120, 1121, 1123, 1124, 1125, 1130,
    1140, 1142, 1144, 1316, 1350, 1352, 1416, 1417, 1611, 1910, 1911, 1912, 1913, 1915, 1916, 1917, 1919,
    1920, 1921, 4822, 4823, 4824, 4916, 4917, 4919, 4920, 5013, 5014, 5019, 5020,
};

// The rest floor's fixed cells: the arrival first, then the pit, the boss, the exchange counter
// and the four buff lights.
constexpr Cell kRestFloorCells[] = {{60, 67}, {60, 53}, {60, 55}, {60, 60}, {58, 58}, {58, 62}, {62, 58}, {62, 62}};

// The gates of the story, floor by floor, and where each floor is first entered. A gate's
// blockers stand in a corridor that is the only way into what lies behind them.
struct FloorEntryCell {
    int floor;
    Cell cell;
};
constexpr FloorEntryCell kGatedEntries[] = {
    {1, {65, 65}},   // the first step into the labyrinth
    {3, {38, 37}},   // the stairs from floor 2
    {4, {60, 72}},   // the stairs from floor 3
    {5, {38, 38}},   // the stairs from floor 4
    {6, {57, 78}},   // the stairs from floor 5
    {7, {45, 40}},   // the stairs from floor 6
    {8, {28, 27}},   // the stairs from floor 7
    {9, {47, 63}},   // the stairs from floor 8
    {10, {50, 32}},  // the stairs from floor 9
    {11, {22, 78}},  // the stairs from floor 10
    {12, {50, 26}},  // the stairs from floor 11
    {13, {50, 73}},  // the stairs from floor 12
    {14, {52, 31}},  // the stairs from floor 13
    {16, {78, 32}},  // the stairs from floor 15
    {17, {56, 57}},  // the stairs from floor 16
    {18, {30, 79}},  // the stairs from floor 17
    {19, {49, 33}},  // the stairs from floor 18
    {20, {60, 79}},  // the stairs from floor 19
    {21, {60, 83}},  // the stairs from floor 20
    {47, {60, 64}},  // the checkpoint
    {48, {59, 65}},  // the pit from floor 49
    {49, {53, 65}},  // the pit from floor 50
    {50, {51, 44}},  // the landing under floor 1's hole
};
constexpr FloorGate kGates[] = {
    // Floor 1: the boulder of 46 companions stands between the floor and the rim of the hole;
    // the updraft from below puts the party on the rim facing it.
    {1, {70, 59}, {{70, 60}}, 1, {70, 61}, 69, 61, 71, 63, false},
    // Floor 3: the green gates. The ones open from the start keep two chests, the special item
    // and the side scene beyond the switch, and the way up to floor 4; the sealed ones, opened
    // by the switch, keep three chests.
    {3, {63, 36}, {{64, 36}}, 1, {65, 36}, 65, 35, 67, 37, false},
    {3, {63, 40}, {{64, 40}}, 1, {65, 40}, 65, 39, 67, 41, false},
    {3, {42, 43}, {{42, 44}}, 1, {42, 45}, 41, 45, 47, 51, false},
    {3, {76, 58}, {{76, 59}}, 1, {76, 60}, 72, 60, 82, 74, false},
    {3, {46, 41}, {{46, 40}}, 1, {46, 39}, 45, 34, 48, 39, false},
    {3, {40, 51}, {{40, 52}}, 1, {40, 53}, 39, 53, 41, 57, false},
    {3, {55, 67}, {{55, 66}}, 1, {55, 65}, 54, 62, 56, 65, false},
    // Floor 4: the stairs from floor 3's side rooms arrive on two landings walled off from the
    // rest of the floor, each facing a cyan gate; the gates hold back the west wing with its
    // chests and the east wing with the recruit scene until the switch far to the north-east is
    // worked. Neither landing leads to the floor itself, so the stairs down by its arrival, which
    // land behind floor 3's gate before the way up, are reached only by that way up.
    {4, {48, 73}, {}, 0, {48, 73}, 48, 70, 52, 76, false},
    {4, {72, 73}, {}, 0, {72, 73}, 68, 70, 72, 76, false},
    {4, {48, 73}, {{47, 73}}, 1, {46, 73}, 30, 66, 46, 86, false},
    {4, {72, 73}, {{73, 73}}, 1, {74, 73}, 74, 66, 90, 86, false},
    // Floor 4: the boulder of 300 battles keeps a chest.
    {4, {60, 36}, {{59, 36}}, 1, {58, 36}, 55, 34, 59, 38, false},
    // Floor 5: the boulders of money and of the harvest deity each keep a chest.
    {5, {70, 82}, {{70, 83}}, 1, {70, 84}, 68, 83, 72, 87, false},
    {5, {39, 84}, {{38, 84}}, 1, {37, 84}, 34, 82, 38, 86, false},
    // Floor 6: the boulders of the materials and of the mind-reading girl each keep a chest.
    {6, {35, 32}, {{34, 32}}, 1, {33, 32}, 30, 30, 34, 34, false},
    {6, {35, 68}, {{34, 68}}, 1, {33, 68}, 30, 66, 34, 70, false},
    // Floor 7: the boulder of 24 achievements keeps a locked chest.
    {7, {25, 40}, {{24, 40}}, 1, {23, 40}, 20, 38, 24, 42, false},
    // Floor 8: the five plants on row 45 and column 51 bar the part of the floor where the
    // second boss scene waits, two cells past the last plant; the hidden passage at its far end
    // leads back out.
    {8, {53, 44}, {{53, 45}, {52, 45}, {51, 45}, {51, 46}, {51, 47}}, 5, {51, 48}, 51, 47, 54, 53, false},
    // Floor 8: the annex, a structure of its own along the east and south edges, walled off from
    // the floor: the party comes in by the stairs down from floor 9's annex and leaves by the
    // second stairs up beside them.
    {8, {78, 21}, {}, 0, {78, 21}, 0, 0, 75, 79, true},
    // Floor 9: the three plants on column 47 hold back the boss scene and the stairs up.
    {9, {47, 58}, {{47, 57}, {47, 56}, {47, 55}}, 3, {47, 54}, 45, 39, 51, 55, false},
    // Floor 9: the green gates. Those open from the start keep six chests; the sealed ones,
    // opened by any of the four switches, keep three more.
    {9, {62, 48}, {{62, 47}}, 1, {62, 46}, 60, 40, 64, 47, false},
    {9, {67, 61}, {{68, 61}}, 1, {69, 61}, 68, 57, 75, 63, false},
    {9, {26, 73}, {{25, 73}}, 1, {24, 73}, 21, 71, 25, 75, false},
    {9, {35, 37}, {{36, 37}}, 1, {37, 37}, 36, 36, 44, 38, false},
    {9, {30, 38}, {{29, 38}}, 1, {28, 38}, 21, 38, 29, 45, false},
    {9, {66, 36}, {{67, 36}}, 1, {68, 36}, 67, 35, 70, 39, false},
    {9, {36, 67}, {{36, 68}}, 1, {36, 69}, 34, 68, 38, 72, false},
    {9, {25, 59}, {{25, 60}}, 1, {25, 61}, 23, 60, 30, 66, false},
    // Floor 9: the annex along the east and south edges, walled off from the floor: reached only
    // by the second stairs up from floor 8's annex and the stairs down from floor 10. Inside it
    // the boulder that answers floor 8's orb holds back the deepest part with its checkpoint and
    // the optional boss.
    {9, {79, 27}, {}, 0, {79, 27}, 0, 0, 74, 74, true},
    {9, {54, 100}, {{53, 100}}, 1, {52, 100}, 35, 88, 52, 104, false},
    // Floor 10: the small demon's boulder keeps a chest.
    {10, {25, 66}, {{24, 66}}, 1, {23, 66}, 20, 64, 24, 68, false},
    // Floor 11: the gates of the three colours, each group keeping chests on both sides of its
    // switch: red (two open, one sealed), cyan (three open, two sealed), green (one open).
    {11, {47, 72}, {{48, 72}}, 1, {49, 72}, 48, 70, 55, 74, false},
    {11, {74, 75}, {{75, 75}}, 1, {76, 75}, 75, 73, 79, 79, false},
    {11, {75, 33}, {{75, 32}}, 1, {75, 31}, 72, 22, 78, 32, false},
    {11, {57, 27}, {{57, 26}}, 1, {57, 25}, 47, 21, 60, 26, false},
    {11, {60, 42}, {{61, 42}}, 1, {62, 42}, 62, 38, 70, 44, false},
    {11, {29, 51}, {{29, 52}}, 1, {29, 53}, 27, 52, 33, 57, false},
    {11, {68, 46}, {{68, 47}}, 1, {68, 48}, 66, 48, 70, 53, false},
    {11, {34, 31}, {{34, 30}}, 1, {34, 29}, 32, 26, 36, 30, false},
    {11, {25, 59}, {{25, 60}}, 1, {25, 61}, 23, 60, 30, 64, false},
    // Floor 11: the boulders of the small demon and of the shadow foes each keep a chest.
    {11, {102, 80}, {{103, 80}}, 1, {104, 80}, 104, 78, 107, 82, false},
    {11, {33, 94}, {{32, 94}}, 1, {31, 94}, 28, 92, 32, 96, false},
    {11, {29, 99}, {{28, 99}}, 1, {27, 99}, 24, 97, 28, 101, false},
    {11, {62, 101}, {{62, 102}}, 1, {62, 103}, 60, 102, 64, 106, false},
    // Floor 12: the boulders of the two guardians, one behind the other, hold back the boss
    // scene, the lower checkpoint and the stairs up; the boulder of the two rivals holds back the
    // second stairs up; the others each keep a chest.
    {12, {50, 71}, {{50, 72}, {50, 73}}, 2, {50, 74}, 47, 73, 53, 83, false},
    {12, {44, 77}, {{43, 77}}, 1, {42, 77}, 36, 74, 42, 80, false},
    {12, {28, 27}, {{27, 27}}, 1, {26, 27}, 22, 25, 27, 29, false},
    {12, {70, 24}, {{70, 23}}, 1, {70, 22}, 68, 19, 72, 23, false},
    {12, {28, 56}, {{27, 56}}, 1, {26, 56}, 22, 54, 27, 58, false},
    {12, {72, 56}, {{73, 56}}, 1, {74, 56}, 73, 54, 78, 58, false},
    // Floor 12: the green gates, worked by the same switches as floor 3's. Those open from the
    // start each keep a chest; the sealed ones keep chests, two story scenes and three
    // teleporters.
    {12, {44, 22}, {{43, 22}}, 1, {42, 22}, 39, 20, 43, 23, false},
    {12, {53, 21}, {{52, 21}}, 1, {51, 21}, 48, 19, 52, 22, false},
    {12, {70, 40}, {{70, 39}}, 1, {70, 38}, 68, 35, 72, 39, false},
    {12, {62, 36}, {{63, 36}}, 1, {64, 36}, 63, 34, 66, 38, false},
    {12, {78, 32}, {{77, 32}}, 1, {76, 32}, 74, 31, 77, 33, false},
    {12, {76, 44}, {{77, 44}}, 1, {78, 44}, 77, 42, 81, 46, false},
    {12, {62, 56}, {{63, 56}}, 1, {64, 56}, 63, 54, 67, 58, false},
    {12, {68, 64}, {{68, 65}}, 1, {68, 66}, 66, 65, 70, 69, false},
    {12, {50, 64}, {{50, 65}}, 1, {50, 66}, 48, 65, 52, 68, false},
    {12, {36, 64}, {{36, 65}}, 1, {36, 66}, 34, 65, 38, 69, false},
    {12, {44, 68}, {{44, 69}}, 1, {44, 70}, 42, 69, 46, 73, false},
    {12, {45, 50}, {{45, 49}}, 1, {45, 48}, 43, 44, 47, 49, false},
    {12, {35, 59}, {{35, 58}}, 1, {35, 57}, 33, 53, 37, 58, false},
    {12, {23, 40}, {{23, 39}}, 1, {23, 38}, 21, 34, 25, 39, false},
    {12, {41, 29}, {{41, 28}}, 1, {41, 27}, 39, 25, 43, 28, false},
    {12, {59, 25}, {{59, 24}}, 1, {59, 23}, 57, 20, 61, 24, false},
    {12, {55, 59}, {{55, 58}}, 1, {55, 57}, 53, 53, 57, 58, false},
    {12, {57, 47}, {{57, 46}}, 1, {57, 45}, 55, 41, 59, 46, false},
    {12, {38, 47}, {{38, 46}}, 1, {38, 45}, 36, 41, 40, 46, false},
    {12, {62, 68}, {{62, 69}}, 1, {62, 70}, 60, 69, 64, 73, false},
    // Floor 13: the scrolls' boulder stands between the barrier and its owner.
    {13, {37, 53}, {{36, 53}}, 1, {35, 53}, 30, 50, 35, 56, false},
    // Floor 14: the sub equipment's boulder holds back the hidden boss three cells north of it.
    {14, {98, 48}, {{98, 47}}, 1, {98, 46}, 96, 41, 100, 46, false},
    // Floor 16: the boulder of 48 companions beside the lower checkpoint holds back the eastern
    // teleporter maze and its chests.
    {16, {82, 103}, {{83, 103}}, 1, {84, 103}, 84, 54, 101, 104, false},
    // Floor 17: the two pink seals hold back the stairs up to floor 18; the boulder of six
    // shadows, three cells north of the rift, holds it back.
    {17, {32, 77}, {{32, 78}, {32, 79}}, 2, {32, 80}, 30, 80, 34, 85, false},
    {17, {53, 62}, {{53, 63}}, 1, {53, 64}, 51, 64, 55, 68, false},
    // Floor 18: the boulder of twelve shadows east of the upper checkpoint holds back the way
    // to the rift.
    {18, {58, 30}, {{59, 30}}, 1, {60, 30}, 60, 26, 84, 36, false},
    // Floor 19: the two boulders north of the entrance, one behind the other, hold back a
    // sealed pocket.
    {19, {50, 31}, {{50, 30}}, 1, {50, 29}, 49, 29, 51, 29, false},
    {19, {50, 29}, {{50, 28}}, 1, {50, 27}, 44, 18, 56, 27, false},
    // Floor 19: the passages of the three orb groups close the ways to its chests, its far
    // teleporter pads, the stairs up and orb A itself. Where two stand in a row the party needs
    // both groups turned right; behind one another, all of them.
    {19, {28, 29}, {{28, 28}, {28, 27}}, 2, {28, 26}, 25, 21, 31, 26, false},  // chest 1999
    {19, {32, 36}, {{32, 35}}, 1, {32, 34}, 31, 31, 33, 34, false},             // chest 1998
    {19, {64, 27}, {{65, 27}}, 1, {66, 27}, 66, 25, 69, 29, false},             // chest 1995
    {19, {76, 20}, {{76, 21}}, 1, {76, 22}, 74, 22, 78, 25, false},             // chest 1994
    {19, {55, 39}, {{55, 40}}, 1, {55, 41}, 54, 41, 57, 46, false},             // chest 1992
    {19, {53, 49}, {{54, 49}}, 1, {55, 49}, 55, 48, 58, 50, false},             // chest 1991
    {19, {49, 49}, {{48, 49}, {47, 49}}, 2, {46, 49}, 42, 47, 46, 51, false},  // chest 1996
    {19, {46, 53}, {{47, 53}, {48, 53}}, 2, {49, 53}, 49, 52, 58, 55, false},  // chest 1988
    {19, {42, 58}, {{43, 58}}, 1, {44, 58}, 44, 56, 48, 59, false},             // chest 1985
    {19, {30, 59}, {{31, 59}}, 1, {32, 59}, 32, 57, 37, 61, false},             // chest 1980, a pad
    {19, {26, 65}, {{25, 65}}, 1, {24, 65}, 20, 63, 24, 67, false},             // chest 1979
    {19, {22, 73}, {{22, 74}}, 1, {22, 75}, 20, 75, 24, 81, false},             // the western stairs up
    {19, {22, 75}, {{22, 76}}, 1, {22, 77}, 20, 77, 24, 81, false},
    {19, {60, 56}, {{60, 57}}, 1, {60, 58}, 58, 58, 62, 63, false},             // chest 1986, a pad
    {19, {77, 60}, {{77, 59}}, 1, {77, 58}, 75, 54, 79, 58, false},             // chest 1987, a pad
    {19, {77, 60}, {{77, 61}}, 1, {77, 62}, 74, 62, 80, 80, false},             // the eastern stairs up
    {19, {77, 73}, {{77, 74}}, 1, {77, 75}, 75, 75, 79, 80, false},
    {19, {77, 75}, {{77, 76}}, 1, {77, 77}, 75, 77, 79, 80, false},
    {19, {78, 45}, {{78, 46}}, 1, {78, 47}, 76, 47, 80, 50, false},             // chest 1989
    {19, {50, 65}, {{50, 66}}, 1, {50, 67}, 45, 67, 55, 87, false},             // the middle stairs up
    {19, {50, 35}, {{50, 36}}, 1, {50, 37}, 48, 37, 52, 42, false},             // orb A
    {19, {50, 37}, {{50, 38}}, 1, {50, 39}, 48, 39, 52, 42, false},
    {19, {46, 40}, {{45, 40}}, 1, {44, 40}, 41, 38, 44, 42, false},             // a pad far west
    // Floor 20: three seals of the divine sword in a row hold back the stairs up to floor 21
    // (and where floor 21's stairs down arrive); the other seals each keep one chest.
    {20, {64, 108}, {{64, 109}, {64, 110}, {64, 111}}, 3, {64, 112}, 58, 112, 66, 120, false},
    {20, {70, 108}, {{70, 109}}, 1, {70, 110}, 69, 110, 71, 112, false},
    {20, {84, 99}, {{84, 100}}, 1, {84, 101}, 83, 101, 85, 103, false},
    {20, {44, 95}, {{44, 96}}, 1, {44, 97}, 43, 97, 45, 99, false},
    {20, {32, 108}, {{32, 109}}, 1, {32, 110}, 31, 110, 33, 112, false},
    // Floor 21: each of the four seals beside the arrival holds back one pillar of light.
    {21, {64, 81}, {{64, 82}}, 1, {64, 83}, 63, 83, 67, 89, false},
    {21, {64, 81}, {{64, 80}}, 1, {64, 79}, 63, 72, 67, 79, false},
    {21, {56, 81}, {{56, 80}}, 1, {56, 79}, 53, 72, 57, 79, false},
    {21, {56, 81}, {{56, 82}}, 1, {56, 83}, 53, 83, 57, 89, false},
    // Floor 47: the boulder of 40 fragments holds back the strong boss. The boulder of 12
    // fragments below the checkpoint guards nothing: the battle at the great hole, the hole and
    // the two shadow battles whose fragments the floor's boulders count lie open, since most of
    // the twelve are won on this very floor.
    {47, {60, 75}, {{60, 76}}, 1, {60, 77}, 59, 77, 61, 79, false},
    // Floor 47: the pits from the guardian's hall of floor 48, behind its thickets, land in a
    // sealed pocket that holds the updrafts back up there and a chest, and nothing else: no
    // walk on this floor reaches it, so the thickets cannot be bypassed from below.
    {47, {60, 46}, {}, 0, {60, 46}, 54, 42, 60, 48, false},
    // Floor 48: the three thickets on column 60 hold back the guardian battle.
    {48, {60, 55}, {{60, 54}, {60, 53}, {60, 52}}, 3, {60, 51}, 55, 42, 62, 52, false},
    // Floor 49: the fragments' boulders hold back the guardian at the west end of row 65 and
    // the pit down to floor 48.
    {49, {45, 65}, {{44, 65}}, 1, {43, 65}, 38, 63, 43, 68, false},
    {49, {60, 66}, {{61, 66}}, 1, {62, 66}, 62, 60, 70, 70, false},
    // Floor 49: the red barriers, sealed until the red orb is touched, and the cyan ones, open
    // until then, each close the way to a chest or a find; a cyan barrier and the boulder of 4
    // fragments behind it close the south-east corner with its checkpoint and shadow battle.
    {49, {37, 31}, {{37, 32}}, 1, {37, 33}, 35, 33, 39, 37, false},   // red: chest 4988
    {49, {41, 61}, {{42, 61}}, 1, {43, 61}, 43, 58, 47, 62, false},   // red: chest 4990
    {49, {57, 68}, {{57, 69}}, 1, {57, 70}, 49, 70, 60, 76, false},   // red: chest 4993
    {49, {62, 56}, {{63, 56}}, 1, {64, 56}, 64, 53, 68, 58, false},   // red: chest 4997
    {49, {75, 35}, {{74, 35}}, 1, {73, 35}, 64, 33, 73, 48, false},   // red: locked chest 4985
    {49, {75, 44}, {{75, 45}}, 1, {75, 46}, 74, 46, 86, 56, false},   // red: chest 4996
    {49, {32, 74}, {{32, 75}}, 1, {32, 76}, 27, 76, 34, 87, false},   // cyan: chests 4984, 4992
    {49, {42, 85}, {{42, 84}}, 1, {42, 83}, 39, 76, 45, 83, false},   // cyan: a shadow battle
    {49, {57, 63}, {{57, 62}}, 1, {57, 61}, 50, 50, 60, 61, false},   // cyan: the find of item 906
    {49, {60, 43}, {{60, 42}}, 1, {60, 41}, 55, 28, 63, 41, false},   // cyan: chests 4987, 4999
    {49, {69, 82}, {{68, 82}}, 1, {67, 82}, 58, 79, 67, 88, false},   // cyan: chest 4994
    {49, {83, 66}, {{83, 67}}, 1, {83, 68}, 77, 68, 88, 88, false},   // cyan: the south-east corner
    {49, {83, 75}, {{83, 76}}, 1, {83, 77}, 77, 77, 88, 88, false},
    // Floor 50: the seal by the landing holds back the whole floor; the two switched gates on
    // column 51 hold back the second shadow battle and the pit down.
    {50, {51, 46}, {{51, 47}}, 1, {51, 48}, 48, 40, 54, 46, true},
    {50, {51, 59}, {{51, 60}, {51, 61}}, 2, {51, 62}, 45, 62, 57, 76, false},
    // Floor 50: the fragments' boulder three cells south of the guardian battle.
    {50, {34, 51}, {{34, 50}}, 1, {34, 49}, 31, 43, 37, 49, false},
};

bool Inside(int x, int y) { return x >= 1 && x < kSize - 1 && y >= 1 && y < kSize - 1; }
int Key(Cell c) { return c.y * kSize + c.x; }
Cell CellOfKey(int k) { return {k % kSize, k / kSize}; }

void AddCell(std::vector<Cell>& cells, Cell c)
{
    if (!Inside(c.x, c.y)) return;
    for (const Cell& have : cells) {
        if (have.x == c.x && have.y == c.y) return;
    }
    cells.push_back(c);
}

bool HasCell(const std::vector<Cell>& cells, Cell c)
{
    for (const Cell& have : cells) {
        if (have.x == c.x && have.y == c.y) return true;
    }
    return false;
}

int FloorNumber(int floor) { return floor == kLaterFloor21 ? 21 : floor; }

// One placed event as the game's own placement creates it.
struct Placed {
    int number;
    int param;
    int trigger;
    Cell cell;
};

// Every event a floor (210: floor 21's later form) places, in both the state of a fresh game
// (every guard's flag 0) and with every guard's flag done (chests emptied, passages opened,
// checkpoints used, floor 1's hole opened); floor 21 keeps its form in both.
std::vector<Placed> PlaceEvents(int floor)
{
    std::vector<Placed> out;
    if (floor == kRestFloor) return out;
    auto events = std::make_unique<CEventManager>();
    for (int variant = 0; variant < 2; ++variant) {
        for (int& f : events->eventFlags) f = variant == 0 ? 0 : kDone;
        if (FloorNumber(floor) == 21) events->eventFlags[4720] = floor == kLaterFloor21 ? kDone : 0;
        events->PlaceFloorEvents(FloorNumber(floor));
        for (CEvent* e : events->placedEvents) {
            if (e != nullptr) out.push_back({e->Number, e->Param, e->Trigger, {e->CellX, e->CellY}});
        }
    }
    events->PlaceFloorEvents(0);  // deletes them
    return out;
}

// The placements of each floor, made once.
const std::vector<Placed>& PlacedEvents(int floor)
{
    static std::vector<std::vector<Placed>> byFloor(kLaterFloor21 + 1);
    static std::vector<char> made(kLaterFloor21 + 1, 0);
    if (!made[floor]) {
        byFloor[floor] = PlaceEvents(floor);
        made[floor] = 1;
    }
    return byFloor[floor];
}

// Where the party arrives on each floor number from the events of every floor and from the
// town's warp points, in a fixed order: warp points first, then the floors' exits.
const std::vector<std::vector<Cell>>& ArrivalsByFloor()
{
    static const std::vector<std::vector<Cell>> arrivals = [] {
        std::vector<std::vector<Cell>> by(kRestFloor + 1);
        for (const WarpPoint& w : kWarpPoints) {
            if (w.floor >= 0 && w.floor <= kRestFloor) AddCell(by[w.floor], {w.x, w.y});
        }
        for (int floor : GeneratedFloors()) {
            for (const Placed& p : PlacedEvents(floor)) {
                EventDestination to{};
                if (!FindEventDestination(p.number, p.param, FloorNumber(floor), p.cell.x, p.cell.y, &to)) continue;
                if (to.floor == FloorNumber(floor) || to.floor < 0 || to.floor > kRestFloor) continue;
                AddCell(by[to.floor], {to.x, to.y});
            }
        }
        AddCell(by[kRestFloor], kRestFloorCells[0]);
        return by;
    }();
    return arrivals;
}

// The crossings among the placed wind cells: each pair once, with its partner found by its
// length along the row or the column.
void FindCrossings(const std::vector<Placed>& placed, FloorNeeds& needs)
{
    std::vector<Cell> seen;
    for (const Placed& a : placed) {
        if (a.number != kCrossingEvent || HasCell(seen, a.cell)) continue;
        seen.push_back(a.cell);
        const int n = a.param % 1000;
        const int dirs[4][2] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
        bool paired = false;
        for (const auto& d : dirs) {
            const Cell to = {a.cell.x + d[0] * n, a.cell.y + d[1] * n};
            for (const Placed& b : placed) {
                if (b.number != kCrossingEvent || b.param != a.param || b.cell.x != to.x || b.cell.y != to.y) continue;
                paired = true;
                if (!HasCell(seen, to)) {
                    needs.crossings.push_back({a.cell, to, n, d[0], d[1]});
                    seen.push_back(to);
                }
            }
        }
        if (!paired) {
            char line[120];
            std::snprintf(line, sizeof line, "crossing (%d, %d) of length %d has no partner", a.cell.x, a.cell.y, n);
            needs.conflicts.push_back(line);
        }
    }
}

// Marks of the map being carved.
struct Grid {
    std::vector<char> open = std::vector<char>(kCells, 0);       // walkable
    std::vector<char> reached = std::vector<char>(kCells, 0);    // joined to the anchor
    std::vector<int> reachedList;                                // the same cells, in the order joined
    std::vector<int> from = std::vector<int>(kCells, -1);       // the search's way back, -1 between searches
    std::vector<char> blocker = std::vector<char>(kCells, 0);    // a blocking event's cell
    std::vector<char> stop = std::vector<char>(kCells, 0);       // an event's cell that no way runs through
    std::vector<char> forbidden = std::vector<char>(kCells, 0);  // never carved through
    std::vector<std::pair<int, int>> carries;  // the cells behind the two ends of a crossing, each way
    std::vector<signed char> zone = std::vector<signed char>(kCells, 0);  // the part of the floor behind its gates
    std::vector<char> border = std::vector<char>(kCells, 0);  // touches another part: stays rock
    int active = 0;                                             // the part being carved
};

// Joins to the reached network every open cell that touches it, from the given cells on;
// blockers (faced) and the cells of other events are reached but lead nowhere.
void Spread(Grid& g, std::vector<int> queue)
{
    for (size_t i = 0; i < queue.size(); ++i) {
        const int k = queue[i];
        if (g.blocker[k] || g.stop[k]) continue;
        for (const auto& [from, to] : g.carries) {
            if (from == k && !g.reached[to]) {
                g.reached[to] = 1;
                g.reachedList.push_back(to);
                queue.push_back(to);
            }
        }
        const Cell c = CellOfKey(k);
        const int next[4] = {k - kSize, k + 1, k + kSize, k - 1};
        const bool ok[4] = {c.y > 0, c.x < kSize - 1, c.y < kSize - 1, c.x > 0};
        for (int d = 0; d < 4; ++d) {
            const int n = next[d];
            if (!ok[d] || g.reached[n] || !g.open[n]) continue;
            g.reached[n] = 1;
            g.reachedList.push_back(n);
            queue.push_back(n);
        }
    }
}

// A cell a corridor may run through on its way (not its end).
bool Passable(const Grid& g, int k)
{
    return !g.blocker[k] && !g.stop[k] && !g.forbidden[k] && g.zone[k] == g.active && !g.border[k];
}

// An L-shaped run from `from` to `to` (along the row first, or the column first) when every
// cell between is one a corridor may take.
bool TryL(Grid& g, Cell from, Cell to, bool rowFirst, std::vector<int>& carved)
{
    std::vector<int> path;
    int x = from.x, y = from.y;
    auto walk = [&](bool alongRow) {
        while (alongRow ? x != to.x : y != to.y) {
            if (alongRow) x += x < to.x ? 1 : -1;
            else y += y < to.y ? 1 : -1;
            path.push_back(y * kSize + x);
        }
    };
    walk(rowFirst);
    walk(!rowFirst);
    for (size_t i = 0; i + 1 < path.size(); ++i) {
        if (!Passable(g, path[i]) || !Inside(path[i] % kSize, path[i] / kSize)) return false;
    }
    carved = path;
    return true;
}

// Carves the nearest cell that `wanted` names from the reached network, by an L-shaped run
// when one is clear, else along the search's own path. False when none can be reached.
template <class Wanted>
bool CarveToNearest(Grid& g, Wanted wanted)
{
    std::vector<int>& from = g.from;
    std::vector<int> queue;
    for (int k : g.reachedList) {
        if (!g.blocker[k] && !g.stop[k] && g.zone[k] == g.active) {
            from[k] = k;
            queue.push_back(k);
        }
    }
    int target = -1;
    for (size_t i = 0; i < queue.size() && target < 0; ++i) {
        const int k = queue[i];
        const Cell c = CellOfKey(k);
        const int next[4] = {k - kSize, k + 1, k + kSize, k - 1};
        for (int d = 0; d < 4 && target < 0; ++d) {
            const int n = next[d];
            const Cell nc = CellOfKey(n);
            if (n < 0 || n >= kCells || std::abs(nc.x - c.x) + std::abs(nc.y - c.y) != 1) continue;
            if (from[n] >= 0 || !Inside(nc.x, nc.y)) continue;
            const bool isWanted = !g.reached[n] && wanted(n);
            if (!isWanted && !Passable(g, n)) continue;
            from[n] = k;
            if (isWanted) target = n;
            else queue.push_back(n);
        }
    }
    std::vector<int> carved;
    if (target >= 0) {
        // The reached cell the search came from.
        int source = from[target];
        while (from[source] != source) source = from[source];
        if (!TryL(g, CellOfKey(source), CellOfKey(target), true, carved) &&
            !TryL(g, CellOfKey(source), CellOfKey(target), false, carved)) {
            for (int k = target; k != source; k = from[k]) carved.push_back(k);
        }
        from[target] = -1;
    }
    for (int k : queue) from[k] = -1;
    if (target < 0) return false;
    std::vector<int> fresh;
    for (int k : carved) {
        g.open[k] = 1;
        if (!g.reached[k]) {
            g.reached[k] = 1;
            g.reachedList.push_back(k);
            fresh.push_back(k);
        }
    }
    Spread(g, fresh);
    return true;
}

// A room of the given half-size around a cell, kept off the border and off the cells a
// corridor may not take.
void CarveRoom(Grid& g, Cell c, int half)
{
    for (int y = c.y - half; y <= c.y + half; ++y) {
        for (int x = c.x - half; x <= c.x + half; ++x) {
            if (!Inside(x, y)) continue;
            const int k = y * kSize + x;
            if (Passable(g, k)) g.open[k] = 1;
        }
    }
}

bool WriteGrid(const fs::path& path, const std::vector<std::string>& rows)
{
    std::string bytes;
    bytes.reserve(kSize * (kSize + 2));
    for (const std::string& row : rows) {
        bytes += row;
        bytes += "\r\n";
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    out.close();
    return bool(out);
}

}  // namespace

bool EventBlocksItsCell(int number)
{
    return std::find(std::begin(kBlockingEvents), std::end(kBlockingEvents), number) != std::end(kBlockingEvents);
}

std::vector<FloorGate> GatesOfFloor(int floor)
{
    std::vector<FloorGate> gates;
    for (const FloorGate& gate : kGates) {
        if (gate.floor == FloorNumber(floor) && floor != kRestFloor) gates.push_back(gate);
    }
    return gates;
}

bool FloorEntry(int floor, Cell* out)
{
    for (const FloorEntryCell& e : kGatedEntries) {
        if (e.floor == FloorNumber(floor) && floor != kRestFloor) {
            *out = e.cell;
            return true;
        }
    }
    return false;
}

int FloorZone(int floor, int x, int y)
{
    int zone = 0, index = 0;
    for (const FloorGate& gate : kGates) {
        if (gate.floor != FloorNumber(floor) || floor == kRestFloor) continue;
        index++;
        for (int b = 0; b < gate.count; ++b) {
            if (gate.blockers[b].x == x && gate.blockers[b].y == y) return -1;
        }
        const bool inBox = x >= gate.x0 && x <= gate.x1 && y >= gate.y0 && y <= gate.y1;
        if (inBox != gate.outside) zone = index;
    }
    return zone;
}

const std::vector<int>& GeneratedFloors()
{
    static const std::vector<int> floors = [] {
        std::vector<int> f;
        for (int n = 1; n <= 22; ++n) f.push_back(n);
        for (int n = 47; n <= 50; ++n) f.push_back(n);
        f.push_back(kLaterFloor21);
        f.push_back(kRestFloor);
        return f;
    }();
    return floors;
}

FloorNeeds NeedsOfFloor(int floor)
{
    const int number = FloorNumber(floor);
    FloorNeeds needs;
    needs.floor = floor;
    for (const Cell& c : ArrivalsByFloor()[number]) AddCell(needs.arrivals, c);
    if (floor == kRestFloor) {
        for (const Cell& c : kRestFloorCells) AddCell(needs.cells, c);
        return needs;
    }
    for (const Cell& c : needs.arrivals) AddCell(needs.cells, c);
    int hx = 0, hy = 0;
    for (int i = 0; FindFieldBossHome(number, i, &hx, &hy); ++i) AddCell(needs.cells, {hx, hy});
    Cell entry{};
    if (FloorEntry(floor, &entry)) AddCell(needs.cells, entry);
    for (const FloorGate& gate : GatesOfFloor(floor)) {
        AddCell(needs.cells, gate.approach);
        AddCell(needs.cells, gate.exit);
    }

    const std::vector<Placed>& placed = PlacedEvents(floor);
    for (const Placed& p : placed) {
        if (p.trigger == 3 || EventBlocksItsCell(p.number)) AddCell(needs.blockers, p.cell);
    }
    for (const Placed& p : placed) {
        if (!HasCell(needs.blockers, p.cell)) AddCell(needs.cells, p.cell);
        if (!HasCell(needs.blockers, p.cell) && !HasCell(needs.arrivals, p.cell)) {
            AddCell(needs.stops, p.cell);
        }
        EventDestination to{};
        if (FindEventDestination(p.number, p.param, number, p.cell.x, p.cell.y, &to) && to.floor == number) {
            AddCell(needs.cells, {to.x, to.y});
        }
    }
    // A hidden passage leads through the wall between its two ends.
    int passages = 0;
    const PassageRow* rows = Passages(&passages);
    for (int i = 0; i < passages; ++i) {
        if (rows[i].floor != number) continue;
        const PassageEnd& a = rows[i].opened[0];
        const PassageEnd& b = rows[i].opened[1];
        if (std::abs(a.x - b.x) + std::abs(a.y - b.y) == 2 && (a.x == b.x || a.y == b.y)) {
            AddCell(needs.keepRock, {(a.x + b.x) / 2, (a.y + b.y) / 2});
        }
    }
    // A crossing is stepped onto from the cell behind it, heading for its partner. The wind
    // carries the party the way it stepped, so that is the only way onto it: its sides and the
    // edge of its gap stay rock.
    FindCrossings(placed, needs);
    for (const FloorCrossing& c : needs.crossings) {
        AddCell(needs.cells, {c.from.x - c.dx, c.from.y - c.dy});
        AddCell(needs.cells, {c.to.x + c.dx, c.to.y + c.dy});
        for (int side : {-1, 1}) {
            AddCell(needs.keepRock, {c.from.x + side * c.dy, c.from.y + side * c.dx});
            AddCell(needs.keepRock, {c.to.x + side * c.dy, c.to.y + side * c.dx});
        }
        if (c.length > 1) {
            AddCell(needs.keepRock, {c.from.x + c.dx, c.from.y + c.dy});
            AddCell(needs.keepRock, {c.to.x - c.dx, c.to.y - c.dy});
        }
    }
    for (const Cell& c : needs.arrivals) {
        if (HasCell(needs.blockers, c)) {
            char line[120];
            std::snprintf(line, sizeof line, "arrival cell (%d, %d) holds a blocking event", c.x, c.y);
            needs.conflicts.push_back(line);
        }
    }
    for (const Cell& c : needs.keepRock) {
        if (HasCell(needs.cells, c) || HasCell(needs.blockers, c)) {
            char line[120];
            std::snprintf(line, sizeof line, "(%d, %d) must stay rock but is also a cell to reach", c.x, c.y);
            needs.conflicts.push_back(line);
        }
    }
    // No two cells to reach in different parts of the floor may touch: the gates would leak. A
    // cell to reach beside another part is kept apart by the rock the other part leaves there.
    std::vector<signed char> partOf(kCells, -3);
    for (const std::vector<Cell>* list : {&needs.cells, &needs.blockers}) {
        for (const Cell& c : *list) partOf[Key(c)] = static_cast<signed char>(FloorZone(floor, c.x, c.y));
    }
    for (const std::vector<Cell>* list : {&needs.cells, &needs.blockers}) {
        for (const Cell& c : *list) {
            const int own = partOf[Key(c)];
            if (own < 0) continue;
            const int near[4][2] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
            for (const auto& d : near) {
                if (!Inside(c.x + d[0], c.y + d[1])) continue;
                const int other = partOf[Key({c.x + d[0], c.y + d[1]})];
                if (other >= 0 && other != own) {
                    char line[120];
                    std::snprintf(line, sizeof line, "(%d, %d) touches another part of the floor", c.x, c.y);
                    needs.conflicts.push_back(line);
                    break;
                }
            }
        }
    }
    return needs;
}

std::vector<std::string> MakeFloorTerrain(int floor, std::vector<std::string>* unmet)
{
    std::vector<std::string> rows(kSize, std::string(kSize, '.'));
    const FloorNeeds needs = NeedsOfFloor(floor);
    if (needs.cells.empty()) return rows;
    const int number = FloorNumber(floor);

    Grid g;
    for (const Cell& c : needs.blockers) g.blocker[Key(c)] = 1;
    for (const Cell& c : needs.stops) g.stop[Key(c)] = 1;
    for (const Cell& c : needs.keepRock) g.forbidden[Key(c)] = 1;
    for (const FloorCrossing& c : needs.crossings) {
        for (int i = 1; i < c.length; ++i) g.forbidden[Key({c.from.x + c.dx * i, c.from.y + c.dy * i})] = 1;
        // Stepping onto a crossing from behind it, the wind carries the party to its partner,
        // and the only step from there is on to the cell behind the partner.
        g.carries.push_back({Key({c.from.x - c.dx, c.from.y - c.dy}), Key({c.to.x + c.dx, c.to.y + c.dy})});
        g.carries.push_back({Key({c.to.x + c.dx, c.to.y + c.dy}), Key({c.from.x - c.dx, c.from.y - c.dy})});
    }
    std::vector<char> required(kCells, 0);
    for (const Cell& c : needs.cells) required[Key(c)] = 1;
    for (const Cell& c : needs.blockers) required[Key(c)] = 1;
    for (int k = 0; k < kCells; ++k) {
        if (required[k]) g.forbidden[k] = 0;  // a cell to reach inside a chasm is reached all the same
    }
    // The parts of the floor behind its gates, kept apart by a line of rock: a cell that touches
    // another part is never carved, and a gate's blockers have rock on every side but the two
    // the way runs through.
    const std::vector<FloorGate> gates = GatesOfFloor(floor);
    for (int k = 0; k < kCells && !gates.empty(); ++k) g.zone[k] = static_cast<signed char>(FloorZone(floor, k % kSize, k / kSize));
    for (int k = 0; k < kCells && !gates.empty(); ++k) {
        const Cell c = CellOfKey(k);
        if (g.zone[k] < 0 || !Inside(c.x, c.y)) continue;
        for (int n : {k - kSize, k + 1, k + kSize, k - 1}) {
            if (g.zone[n] >= 0 && g.zone[n] != g.zone[k]) g.border[k] = 1;
        }
    }
    std::vector<char> gateSide(kCells, 0);
    for (const FloorGate& gate : gates) {
        gateSide[Key(gate.approach)] = gateSide[Key(gate.exit)] = 1;
        for (int b = 0; b < gate.count; ++b) gateSide[Key(gate.blockers[b])] = 1;
    }
    for (const FloorGate& gate : gates) {
        for (int b = 0; b < gate.count; ++b) {
            const int k = Key(gate.blockers[b]);
            for (int n : {k - kSize, k + 1, k + kSize, k - 1}) {
                if (gateSide[n]) continue;
                g.forbidden[n] = 1;
                if (required[n] && unmet != nullptr) {
                    const Cell c = CellOfKey(n);
                    unmet->push_back("(" + std::to_string(c.x) + ", " + std::to_string(c.y) + ") stands beside a gate");
                }
            }
        }
    }

    // Small rooms where the party arrives and where the field bosses wait, a hall on the rest
    // floor and one room on floor 22.
    auto room = [&](Cell c, int half) {
        g.active = g.zone[Key(c)];
        CarveRoom(g, c, half);
    };
    for (const Cell& c : needs.arrivals) room(c, 1);
    int hx = 0, hy = 0;
    for (int i = 0; FindFieldBossHome(number, i, &hx, &hy); ++i) room({hx, hy}, 1);
    if (floor == kRestFloor) room({60, 60}, 3);
    if (floor == 22) room({60, 66}, 2);
    // Floor 1's stairs up stand a straight walk east of the first step into the labyrinth.
    if (floor == 1) {
        for (int x = 65; x <= 70; ++x) g.open[65 * kSize + x] = 1;
    }
    for (const Cell& c : needs.cells) g.open[Key(c)] = 1;
    for (const Cell& c : needs.blockers) g.open[Key(c)] = 1;

    // The part in front of the gates grows from where the floor is entered, each part behind a
    // gate from the cell past it; every cell to reach joins its own part, the nearest first.
    Cell entry = needs.cells[0];
    FloorEntry(floor, &entry);
    const int parts = int(gates.size()) + 1;
    for (int part = 0; part < parts; ++part) {
        g.active = part;
        const int seed = Key(part == 0 ? entry : gates[part - 1].exit);
        if (!g.reached[seed]) {
            g.reached[seed] = 1;
            g.reachedList.push_back(seed);
            Spread(g, {seed});
        }
        while (CarveToNearest(g, [&](int k) { return required[k] != 0 && g.zone[k] == part; })) {
        }
    }
    // Ground in every encounter region of the floor.
    const int regions = floor == kRestFloor ? 0 : EncounterRegionCount(number);
    std::vector<char> region(kCells);
    for (int r = 0; r < regions; ++r) {
        EncounterRegionCells(number, r, region.data());
        bool met = false;
        for (int k = 0; k < kCells && !met; ++k) met = g.reached[k] && !g.blocker[k] && !g.stop[k] && region[k];
        for (int part = 0; part < parts && !met; ++part) {
            g.active = part;
            met = CarveToNearest(g, [&](int k) { return region[k] != 0 && g.zone[k] == part; });
        }
        if (!met && unmet != nullptr) unmet->push_back("encounter region " + std::to_string(r) + " has no ground");
    }
    if (unmet != nullptr) {
        for (int k = 0; k < kCells; ++k) {
            if (required[k] && !g.reached[k] && g.zone[k] >= 0) {
                const Cell c = CellOfKey(k);
                unmet->push_back("(" + std::to_string(c.x) + ", " + std::to_string(c.y) + ") is not reached");
            }
        }
    }
    for (int k = 0; k < kCells; ++k) {
        if (g.open[k]) rows[k / kSize][k % kSize] = '#';
    }
    return rows;
}

bool WriteFloorMaps(const std::string& outDir, std::string& error)
{
    const fs::path data = fs::path(outDir) / "data";
    std::error_code ec;
    fs::create_directories(data, ec);
    const std::vector<std::string> blank(kSize, std::string(kSize, '.'));
    for (int floor : GeneratedFloors()) {
        char terrain[32], decoration[32];
        if (floor == kLaterFloor21) {
            std::snprintf(terrain, sizeof terrain, "TD21G.txt");
            decoration[0] = '\0';
        } else {
            std::snprintf(terrain, sizeof terrain, "TD%02d.txt", floor);
            std::snprintf(decoration, sizeof decoration, "MD%02d.txt", floor);
        }
        if (!WriteGrid(data / terrain, MakeFloorTerrain(floor)) ||
            (decoration[0] != '\0' && !WriteGrid(data / decoration, blank))) {
            error = "cannot write the floor files in " + data.string();
            return false;
        }
    }
    // The rest floor's automap is never written by the game; the others are the game in play.
    if (!WriteGrid(data / "OD99.txt", blank)) {
        error = "cannot write " + (data / "OD99.txt").string();
        return false;
    }
    for (int floor = 1; floor <= 50; ++floor) {
        char name[32];
        std::snprintf(name, sizeof name, "OD%02d.txt", floor);
        if (fs::exists(data / name)) continue;
        if (!WriteGrid(data / name, blank)) {
            error = "cannot write " + (data / name).string();
            return false;
        }
    }
    return true;
}

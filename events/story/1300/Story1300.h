// Floor 13, the burning forest: the arrival (1300) and the orb that rules the heat (1315), Pc21's
// sutra scroll (1310), the barrier and Pc45 (1311, 1313), the cold wave for the wilting flower
// (1312), Pc46's test (1314), the vanishing jewel that nothing arms (1352), and the temperature
// mechanism of floors 13 and 14: the switches (1316), the circles (1317) and the reset circle
// (1350).
#pragma once
#include "events/script/ScriptRunner.h"
#include "events/story/StoryShapes.h"

DUSK_SCRIPT_EVENT(1300)
DUSK_SCRIPT_EVENT(1310)
DUSK_SCRIPT_EVENT(1311)
DUSK_SCRIPT_EVENT(1312)
DUSK_SCRIPT_EVENT(1313)
DUSK_SCRIPT_EVENT_WITH_PARAM(1314)
DUSK_SCRIPT_EVENT(1315)
DUSK_SCRIPT_EVENT_WITH_PARAM(1316)
DUSK_SCRIPT_EVENT_WITH_PARAM(1317)
DUSK_SCRIPT_EVENT_WITH_PARAM(1350)
DUSK_SCRIPT_EVENT(1352)

namespace floor13 {

// The window of a pair of circles and the cells of its two circles; each sends the party onto
// the other's cell. Temperatures are in tenths of a degree.
struct CirclePair {
    int first;  // the first circle's number; the second is first + 1
    int low;
    int high;
    int x1;
    int y1;
    int x2;
    int y2;
};

// Where a circle stands, where it sends the party, and the window it works in. A number that no
// pair has gets the window 0..0 and no destination, so it can only show its notice.
struct CircleWay {
    int low;
    int high;
    int toX;
    int toY;
    bool known;
};
CircleWay FindCircle(int number);

// The switch flags of both floors, which the temperature is computed from.
inline constexpr int kFloor13Switches[] = {1318, 1319, 1320, 1321, 1322, 1323, 1324, 1325, 1326, 1327, 1328, 1329};
inline constexpr int kFloor14Switches[] = {1425, 1426, 1427, 1428};

// The white light of a switch or the reset circle, added over the view: up 3 a frame while the
// flag is changed on frame 40, then down 12 a frame.
inline constexpr ScriptFade kLightRises = Flash(255, 255, 255, 0, 3);
inline constexpr ScriptFade kLightFades = Flash(255, 255, 255, 255, -12);

// A notice over phases first and first + 10 that ends the event as its out phase ends.
int NoticeThenEnd(CEvent& event, int first, const char* text);

}  // namespace floor13

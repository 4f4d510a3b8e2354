// The circles' table and the notice that ends a mechanism, shared by 1316, 1317 and 1350.
#include <iterator>

#include "events/story/1300/Story1300.h"

namespace floor13 {

namespace {

// The 23 pairs: 1301..1336 on floor 13, 1401..1410 on floor 14.
constexpr CirclePair kCirclePairs[] = {
    {1301, 870, 900, 22, 39, 22, 41}, {1303, 672, 698, 27, 31, 27, 33}, {1305, 470, 508, 33, 24, 33, 26},
    {1307, 812, 850, 39, 34, 39, 36}, {1309, 570, 599, 28, 45, 28, 47}, {1311, 770, 820, 39, 55, 39, 57},
    {1313, 400, 450, 32, 67, 32, 69}, {1315, 618, 622, 45, 67, 45, 69}, {1317, 618, 622, 55, 67, 55, 69},
    {1319, 700, 750, 66, 65, 66, 67}, {1321, 470, 488, 61, 55, 61, 57}, {1323, 506, 532, 71, 51, 71, 53},
    {1325, 660, 680, 48, 42, 48, 40}, {1327, 640, 652, 45, 35, 43, 35}, {1329, 680, 740, 54, 38, 52, 38},
    {1331, 598, 602, 57, 35, 55, 35}, {1333, 732, 780, 66, 30, 64, 30}, {1335, 700, 800, 50, 69, 50, 67},
    {1401, 380, 420, 32, 38, 32, 40}, {1403, 450, 488, 33, 54, 35, 54}, {1405, 556, 590, 46, 48, 46, 50},
    {1407, 300, 350, 50, 63, 50, 65}, {1409, 532, 580, 55, 68, 55, 70},
};

}  // namespace

CircleWay FindCircle(int number)
{
    for (const CirclePair& pair : kCirclePairs) {
        if (number == pair.first) return {pair.low, pair.high, pair.x2, pair.y2, true};
        if (number == pair.first + 1) return {pair.low, pair.high, pair.x1, pair.y1, true};
    }
    return {0, 0, 0, 0, false};
}

int NoticeThenEnd(CEvent& event, int first, const char* text)
{
    // In on decide from frame 10, out over 20 frames at 50 a frame; the event ends in its out
    // phase, on that phase's last frame.
    if (!event.ShowNotice(first, text, nullptr, nullptr, 0, 10, 20, 50, 10)) return 0;
    event.Phase = first + 10;
    event.Frame = 20;
    return 1;
}

}  // namespace floor13

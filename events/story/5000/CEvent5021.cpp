// A book in the far north-east of floor 50 (item 905). Pc28 reads in it of a place further down,
// which arms the find 4914 of floor 49.
#include "events/story/5000/Story5000.h"

namespace {

using namespace deepfloors;

constexpr int kSpeakers20[] = {28, 2, 28, 3};
constexpr int kSpeakers90[] = {3, 28, 3, 2, 3, 28, 3};
constexpr ScriptPortrait kPortraits[] = {{10, 10, 2}, {20, 1, 28}, {50, 11, 3}};

constexpr ScriptRow kRows[] = {
    Wait(0, 20),
    LateLine(Line(10, 2), 21).Portraits(kPortraits),
    Lines(20, 50, kSpeakers20, kPortraits),
    FindNotice<905>(60),
    LateLine(Line(80, 3), 21),
    Lines(90, 150, kSpeakers90),
    FindEnd<4914>(160),
};

}  // namespace

const EventScript CEvent5021::Script = FindScript(kRows, 160);

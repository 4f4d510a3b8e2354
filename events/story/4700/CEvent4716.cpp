// A book at (35, 35) of floor 47 (item 907) that Pc03 reads; it arms floor 21's extra 2116.
#include "events/story/4700/Story4700.h"

namespace {

using namespace deepfloors;

constexpr int kSpeakers60[] = {3, 3, 1, 3, 1, 2, 1, 3, 3, 3};
constexpr ScriptPortrait kPortraits[] = {{10, 11, 3}, {20, 10, 1}, {110, 0, 2}};

constexpr ScriptRow kRows[] = {
    Wait(0, 20),
    LateLine(Line(10, 3), 21).Portraits(kPortraits),
    Line(20, 1).Portraits(kPortraits),
    Line(30, 3),
    FindNotice<907>(40),
    Lines(60, 150, kSpeakers60, kPortraits),
    FindEnd<2116>(160),
};

}  // namespace

const EventScript CEvent4716::Script = FindScript(kRows, 160);

// A find on floor 49 (item 899): Pc21 and Pc45 know it, and it arms event 4715 of floor 47.
#include "events/story/4900/Story4900.h"

namespace {

using namespace deepfloors;

constexpr int kSpeakers20[] = {21, 2, 21, 2, 21};
constexpr int kSpeakers90[] = {2, 21, 2, 21, 2, 21, 2, 21, 45, 2};
constexpr ScriptPortrait kPortraits[] = {{10, 11, 2}, {20, 10, 21}, {170, 1, 45}};

constexpr ScriptRow kRows[] = {
    Wait(0, 20),
    LateLine(Line(10, 2), 21).Portraits(kPortraits),
    Lines(20, 60, kSpeakers20, kPortraits),
    FindNotice<899>(70),
    Lines(90, 180, kSpeakers90, kPortraits),
    FindEnd<4715>(190),
};

}  // namespace

const EventScript CEvent4913::Script = FindScript(kRows, 190);

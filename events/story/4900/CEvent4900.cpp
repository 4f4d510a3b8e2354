// The landing on floor 49: Pc40 and Pc36 wait where the pit of floor 50 lets the party down.
#include "events/story/4900/Story4900.h"

namespace {

using namespace deepfloors;

constexpr int kSpeakers20[] = {1, 40, 1, 40, 36, 1, 36, 40, 1, 36, 1, 40, 1};
constexpr ScriptPortrait kPortraits[] = {{10, 0, 40}, {20, 11, 1}, {60, 10, 36}};

constexpr ScriptRow kRows[] = {
    Wait(0, 20),
    LateLine(Line(10, 40), 21).Portraits(kPortraits),
    Lines(20, 140, kSpeakers20, kPortraits),
    Finish(150),
};

}  // namespace

const EventScript CEvent4900::Script = DeepScript(kNoMark, kRows, 150);

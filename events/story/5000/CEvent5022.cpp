// A glimpse of Pc55 in the south of floor 50: she is seen, speaks, and is gone. Nothing is found;
// the scene arms event 4813 of floor 48.
#include "events/story/5000/Story5000.h"

namespace {

using namespace deepfloors;

constexpr int kSpeakers30[] = {25, 1, 55, 55};
constexpr int kSpeakers80[] = {1, 2, 1, 2, 1};
constexpr ScriptPortrait kPortraits[] = {{10, 10, 1}, {20, 0, 55}, {30, 11, 25}, {70, 0, 0}, {90, 9, 2}};

constexpr ScriptRow kRows[] = {
    Wait(0, 20),
    LateLine(Line(10, 1), 21).Portraits(kPortraits),
    // She appears, and then goes: 90 frames each that no key shortens.
    Wait(20, 90).Portraits(kPortraits),
    Lines(30, 60, kSpeakers30, kPortraits),
    Wait(70, 90).Portraits(kPortraits),
    Lines(80, 120, kSpeakers80, kPortraits),
    FindEnd<4813>(130),
};

}  // namespace

const EventScript CEvent5022::Script = FindScript(kRows, 130);

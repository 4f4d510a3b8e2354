// Pc21's lost treasure at (64, 50) of floor 47 (item 900); finding it arms 4816, which settles
// its owner on this floor.
#include "events/story/4700/Story4700.h"

namespace {

using namespace deepfloors;

constexpr int kSpeakers20[] = {21, 2, 21, 2, 21, 2};
constexpr int kSpeakers100[] = {2, 21, 21, 2, 21, 13, 2, 2, 13};
constexpr ScriptPortrait kPortraits[] = {{10, 11, 21}, {30, 10, 2}, {150, 9, 13}};

constexpr ScriptRow kRows[] = {
    Wait(0, 20),
    LateLine(Line(10, 21), 61).Portraits(kPortraits),
    Lines(20, 70, kSpeakers20, kPortraits),
    FindNotice<900>(80),
    Lines(100, 180, kSpeakers100, kPortraits).Then(200),
    Line(200, 21),
    FindEnd<4816>(210),
};

}  // namespace

const EventScript CEvent4715::Script = FindScript(kRows, 210);

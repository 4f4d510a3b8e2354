// A mask at (88, 93) of floor 47 (item 902) that Pc07 knows; its end sets flag 2210, which
// nothing reads.
#include "events/story/4700/Story4700.h"

namespace {

using namespace deepfloors;

constexpr int kSpeakers40[] = {2, 1, 1, 2, 2, 2, 1, 7, 7, 2, 1};
constexpr ScriptPortrait kPortraits[] = {{10, 11, 2}, {50, 10, 1}, {110, 0, 7}};

constexpr ScriptRow kRows[] = {
    Wait(0, 20),
    LateLine(Line(10, 2), 21).Portraits(kPortraits),
    FindNotice<902>(20),
    Lines(40, 140, kSpeakers40, kPortraits),
    FindEnd<2210>(150),
};

}  // namespace

const EventScript CEvent4717::Script = FindScript(kRows, 150);

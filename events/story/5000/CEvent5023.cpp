// A mask by the east of floor 50 (item 903); Pc28 knows whose it was, which arms event 4717 of
// floor 47.
#include "events/story/5000/Story5000.h"

namespace {

using namespace deepfloors;

constexpr int kSpeakers40[] = {2, 28, 2, 28, 2, 28, 2, 28};
constexpr ScriptPortrait kPortraits[] = {{10, 11, 28}, {40, 10, 2}};

constexpr ScriptRow kRows[] = {
    Wait(0, 20),
    LateLine(Line(10, 28), 21).Portraits(kPortraits),
    FindNotice<903>(20),
    Lines(40, 110, kSpeakers40, kPortraits),
    FindEnd<4717>(120),
};

}  // namespace

const EventScript CEvent5023::Script = FindScript(kRows, 120);

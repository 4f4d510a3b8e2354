// A book at (72, 15) of the changed floor 21 (item 908), found on the trail that floor 47's find
// (4716) pointed to.
#include "events/story/2100/Story2100.h"

namespace {

using namespace deepfloors;

constexpr int kSpeakers50[] = {3, 2, 3, 2, 3, 2, 3, 2, 28, 3, 29, 28, 29};
constexpr ScriptPortrait kPortraits[] = {{10, 11, 3}, {60, 10, 2}, {130, 0, 28}, {150, 1, 29}};
// The flag is stored and saved like any other; nothing places an event of that number.
constexpr FlagWrite kArms2212[] = {{2212, 1}};

constexpr ScriptRow kRows[] = {
    Wait(0, 20),
    LateLine(Line(10, 3), 21).Portraits(kPortraits),
    Line(20, 3),
    // The book: its count is 1 afterwards, however many were held.
    FindNotice<908>(30),
    Lines(50, 170, kSpeakers50, kPortraits),
    Finish(180).Writes(kArms2212),
};

}  // namespace

const EventScript CEvent2116::Script = FindScript(kRows, 180);

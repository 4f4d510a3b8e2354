// A find on floor 49 (item 906), where the book of floor 50 pointed; it arms event 4716 of
// floor 47.
#include "events/story/4900/Story4900.h"

namespace {

using namespace deepfloors;

constexpr int kSpeakers20[] = {3, 2, 3};
constexpr int kSpeakers70[] = {2, 3, 2, 3, 2, 6, 4, 3, 2};
constexpr ScriptPortrait kPortraits[] = {{10, 11, 2}, {20, 10, 3}, {120, 0, 6}, {130, 1, 4}};

constexpr ScriptRow kRows[] = {
    Wait(0, 20),
    LateLine(Line(10, 2), 21).Portraits(kPortraits),
    Lines(20, 40, kSpeakers20, kPortraits),
    FindNotice<906>(50),
    Lines(70, 150, kSpeakers70, kPortraits),
    FindEnd<4716>(160),
};

}  // namespace

const EventScript CEvent4914::Script = FindScript(kRows, 160);

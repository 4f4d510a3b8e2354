// Pc55's trail, followed up from floor 48 (4813): a talk at (67, 57) of the changed floor 21.
#include "events/story/2100/Story2100.h"

namespace {

using namespace deepfloors;

constexpr int kSpeakers50[] = {1, 25, 1, 25, 1, 25, 1, 1, 1, 55, 55, 55, 55, 55};
constexpr ScriptPortrait kPortraits[] = {{10, 10, 1}, {20, 11, 25}, {40, 0, 55}};
// The flag is stored and saved like any other; nothing places an event of that number.
constexpr FlagWrite kArms2411[] = {{2411, 1}};

constexpr ScriptRow kRows[] = {
    Wait(0, 20),
    LateLine(Line(10, 1), 31).Portraits(kPortraits),
    Line(20, 25).Portraits(kPortraits),
    Line(30, 1),
    LateLine(Line(40, 55), 61).Portraits(kPortraits),
    Lines(50, 180, kSpeakers50),
    Finish(190).Writes(kArms2411),
};

}  // namespace

const EventScript CEvent2117::Script = {
    .constants = {.trigger = 1, .symbol = 5, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = storyshapes::kAlertOnly,
    .pictureCount = std::size(storyshapes::kAlertOnly),
    .closingPhases = {190, -1, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};

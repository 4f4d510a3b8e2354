// A plant that holds up a large root of floor 8: Pc10 traces the roots, Pc06 cuts the plant, and
// floor 8's thicket (819) is open from now on, visited or not.
#include "events/story/0700/Story0700.h"

namespace {

constexpr int kSpeakers20[] = {10, 10, 1, 6, 1, 6};
constexpr ScriptPortrait kPortraits[] = {{10, 11, 2}, {20, 10, 10}, {40, 0, 1}, {50, 1, 6}};
constexpr FlagWrite kOpensThicket[] = {{819, 2}};

constexpr ScriptRow kRows[] = {
    Wait(0, 20),
    Line(10, 2).LineAt(20).Portraits(kPortraits),
    Lines(20, 70, kSpeakers20, kPortraits),
    Finish(80).Writes(kOpensThicket),
};

}  // namespace

const EventScript CEvent729::Script = {
    .constants = {.trigger = 1, .symbol = 5, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = storyshapes::kAlertOnly,
    .pictureCount = std::size(storyshapes::kAlertOnly),
    .closingPhases = {80, -1, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};

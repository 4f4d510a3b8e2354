// The arrival on floor 10: a desert inside the tree, and the talk about Pc40's changed manner and
// whether to keep chasing it.
#include "events/story/1000/Story1000.h"

namespace {

constexpr int kSpeakers20[] = {2, 1, 33, 1, 2, 33, 2, 4, 1, 1, 33, 4, 2, 1, 33, 1, 2, 33, 1, 33, 2, 1, 1, 4, 2};
constexpr ScriptPortrait kPortraits[] = {{10, 11, 2}, {30, 10, 1}, {40, 0, 33}, {90, 1, 4}};

constexpr ScriptRow kRows[] = {
    Wait(0, 20),
    Line(10, 2).LineAt(20).Portraits(kPortraits),
    Lines(20, 260, kSpeakers20, kPortraits),
    Finish(270),
};

}  // namespace

const EventScript CEvent1000::Script = {
    .constants = {.trigger = 1, .symbol = 0, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = storyshapes::kAlertOnly,
    .pictureCount = std::size(storyshapes::kAlertOnly),
    .closingPhases = {270, -1, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};

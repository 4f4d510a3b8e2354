// The cyan orb: touched, it vanishes in a flash for good, and its flag opens the boulder on
// (93, 78) of this floor.
#include "events/story/1100/Story1100.h"

namespace {

constexpr ScriptRow kRows[] = {
    Wait(0, 20),
    Line(10, -1).LineAt(120).Flashes(floor11::kOrbFlash),
    Lines(20, 40, floor11::kOrbSpeakers20, floor11::kOrbPortraits),
    Finish(50),
};

}  // namespace

const EventScript CEvent1130::Script = {
    .constants = {.trigger = 3, .symbol = 53, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = storyshapes::kAlertOnly,
    .pictureCount = std::size(storyshapes::kAlertOnly),
    .closingPhases = {50, -1, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};

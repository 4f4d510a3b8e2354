// The party reaches floor 19 and takes in the maze of sealed passages ahead.
#include "events/story/1900/Story1900.h"

namespace {

// One speaker for each phase of the Lines row below, 20 to 200 by tens: 19 phases, 19 entries.
constexpr int kSpeakers20[] = {6, 4, 44, 6, 44, 42, 4, 44, 2, 44, 2, 44, 2, 42, 2, 44, 2, 1, 2};
// Sorted by phase, and each entry's last number is the speaker of its phase: phase 70 is the sixth
// Lines phase, and kSpeakers20[5] is 42.
constexpr ScriptPortrait kPortraits[] = {{10, 11, 1}, {20, 10, 6},  {30, 1, 4},   {40, 0, 44},
                                         {70, 10, 42}, {100, 11, 2}, {190, 1, 1}};

constexpr ScriptRow kRows[] = {
    Wait(0, 20),
    Line(10, 1).LineAt(20).Portraits(kPortraits),
    Lines(20, 200, kSpeakers20, kPortraits),
    Finish(210),
};

}  // namespace

// The closing phase 210 is the phase of the Finish row.
const EventScript CEvent1900::Script = {
    .constants = {.trigger = 1, .symbol = 0, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = storyshapes::kAlertOnly,
    .pictureCount = std::size(storyshapes::kAlertOnly),
    .closingPhases = {210, -1, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};

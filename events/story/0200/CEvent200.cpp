// The talk on reaching floor 2.
#include "events/story/0200/Story0200.h"

namespace {

// One speaker for each phase of Lines(10, 90): the phases 10, 20 and so on up to 90 make nine, and
// the array holds nine entries.
constexpr int kSpeakers10[] = {2, 4, 3, 6, 1, 6, 4, 1, 2};
constexpr ScriptPortrait kPortraits10[] = {{10, 11, 2}, {20, 0, 4}, {30, 1, 3}, {40, 10, 6}, {50, 11, 1}, {90, 10, 2}};

constexpr ScriptRow kRows[] = {
    Wait(0, 20),
    Lines(10, 90, kSpeakers10, kPortraits10),
    Finish(100),
};

}  // namespace

// closingPhases starts with 100, the phase of the Finish row, and -1 fills the other two.
const EventScript CEvent200::Script = {
    .constants = {.trigger = 1, .symbol = 0, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = nullptr,
    .pictureCount = 0,
    .closingPhases = {100, -1, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};

// The arrival on floor 7: the party remarks on the jungle inside the tree.
#include "events/story/0700/Story0700.h"

namespace {

// Sixteen speakers, one for each phase from 20 to 170.
constexpr int kSpeakers20[] = {2, 24, 2, 11, 3, 11, 1, 2, 11, 3, 2, 3, 24, 1, 24, 2};
// Pc24 enters slot 0 at phase 30, Pc3 takes that slot at 60, and Pc24 comes back in slot 1 at 140.
constexpr ScriptPortrait kPortraits[] = {{10, 10, 1}, {20, 11, 2}, {30, 0, 24}, {50, 1, 11}, {60, 0, 3}, {140, 1, 24}};

constexpr ScriptRow kRows[] = {
    Wait(0, 20),
    Line(10, 1).LineAt(20).Portraits(kPortraits),
    Lines(20, 170, kSpeakers20, kPortraits),
    Finish(180),
};

}  // namespace

// Uses the shared Alert-only picture set instead of its own list.
const EventScript CEvent700::Script = {
    .constants = {.trigger = 1, .symbol = 0, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = storyshapes::kAlertOnly,
    .pictureCount = std::size(storyshapes::kAlertOnly),
    .closingPhases = {180, -1, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};

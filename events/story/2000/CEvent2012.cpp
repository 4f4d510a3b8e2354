// The summit of floor 20: the party senses the power that waits ahead.
#include "events/story/2000/Story2000.h"

namespace {

// Fifteen speakers for the fifteen phases 20 to 160 of the Lines row.
constexpr int kSpeakers20[] = {44, 42, 1, 4, 44, 42, 1, 2, 4, 42, 4, 2, 4, 1, 2};
// Each entry's last number is its phase's speaker: phase 50 is the fourth Lines phase, and
// kSpeakers20[3] is 4.
constexpr ScriptPortrait kPortraits[] = {{10, 11, 1}, {20, 0, 44}, {30, 1, 42}, {50, 10, 4}, {90, 0, 2}};

constexpr ScriptRow kRows[] = {
    Wait(0, 20),
    Line(10, 1).LineAt(20).Portraits(kPortraits),
    Lines(20, 160, kSpeakers20, kPortraits),
    Finish(170),
};

}  // namespace

// The closing phase 170 is the Finish row's phase.
const EventScript CEvent2012::Script = {
    .constants = {.trigger = 1, .symbol = 0, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = storyshapes::kAlertOnly,
    .pictureCount = std::size(storyshapes::kAlertOnly),
    .closingPhases = {170, -1, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};

// Arrival on floor 13: Pc03, Pc33 and Pc40 explain the burning forest. It stands where the stairs
// from floor 12 put the party, so it plays as the arrival banner ends.
#include "events/story/1300/Story1300.h"

namespace {

constexpr int kSpeakers20[] = {33, 1, 2, 3, 1, 33, 2, 40, 1, 40, 2, 3, 40, 1, 2, 1};
constexpr ScriptPortrait kPortraits[] = {{10, 11, 3}, {20, 10, 33}, {30, 1, 1}, {40, 0, 2}, {90, 11, 40}};

constexpr ScriptRow kRows[] = {
    Wait(0, 20),
    Line(10, 3).LineAt(20).Portraits(kPortraits),
    Lines(20, 170, kSpeakers20, kPortraits),
    Finish(180),
};

}  // namespace

const EventScript CEvent1300::Script = {
    .constants = {.trigger = 1, .symbol = 0, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = storyshapes::kAlertOnly,
    .pictureCount = std::size(storyshapes::kAlertOnly),
    .closingPhases = {180, -1, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};

// Pc39, already in the party, gloats at Pc38's spot; Pc38 leaves for the upper floors, where
// floor 12 picks its story up (1213).
#include "events/story/1000/Story1000.h"

namespace {

constexpr int kSpeakers20[] = {38, 2, 38, 39, 39, 38, 39, 39, 38, 38, 39, 38, 38, 1, 38};
constexpr int kSpeakers180[] = {1, 39, 2, 1};
// Pc38's portrait fades as it walks off, before Pc39 speaks on frame 60.
constexpr ScriptPortrait kPortraits[] = {{10, 10, 39}, {20, 0, 38}, {30, 11, 2}, {150, 9, 1}, {170, 0, 0}};
constexpr FlagWrite kArmsFloor12[] = {{1213, 1}};

constexpr ScriptRow kRows[] = {
    Wait(0, 20),
    Line(10, 39).LineAt(20).Portraits(kPortraits),
    Lines(20, 160, kSpeakers20, kPortraits),
    Line(170, 39).LineAt(60).Portraits(kPortraits),
    Lines(180, 210, kSpeakers180),
    Finish(220).Writes(kArmsFloor12),
};

}  // namespace

const EventScript CEvent1014::Script = {
    .constants = {.trigger = 1, .symbol = 5, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = storyshapes::kAlertOnly,
    .pictureCount = std::size(storyshapes::kAlertOnly),
    .closingPhases = {220, -1, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};

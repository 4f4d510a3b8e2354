// Pc38, already in the party, gloats at Pc39's spot; Pc39 leaves for the upper floors, where
// floor 12 picks its story up (1213).
#include "events/story/1000/Story1000.h"

namespace {

constexpr int kSpeakers20[] = {39, 1, 39, 38, 38, 39, 38, 38, 39, 39, 38, 39, 39, 2, 39};
constexpr int kSpeakers200[] = {2, 1};
// Pc39's portrait fades as it walks off, before Pc38 speaks on frame 60.
constexpr ScriptPortrait kPortraits[] = {{10, 10, 38}, {20, 0, 39}, {30, 11, 1}, {150, 9, 2}, {170, 0, 0}};
constexpr FlagWrite kArmsFloor12[] = {{1213, 1}};

constexpr ScriptRow kRows[] = {
    Wait(0, 20),
    Line(10, 38).LineAt(20).Portraits(kPortraits),
    Lines(20, 160, kSpeakers20, kPortraits),
    Line(170, 38).LineAt(60).Portraits(kPortraits),
    Line(180, 1),
    Line(190, 38).LineAt(60),
    Lines(200, 210, kSpeakers200),
    Finish(220).Writes(kArmsFloor12),
};

}  // namespace

const EventScript CEvent1017::Script = {
    .constants = {.trigger = 1, .symbol = 5, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = storyshapes::kAlertOnly,
    .pictureCount = std::size(storyshapes::kAlertOnly),
    .closingPhases = {220, -1, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};

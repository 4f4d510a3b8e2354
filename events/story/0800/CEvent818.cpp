// Pc39 tells the party that Pc32 is on this floor; arms 810.
#include "events/story/0800/Story0800.h"

namespace {

// Five speakers, one for each phase 10, 20, 30, 40 and 50 of the first Lines row.
constexpr int kSpeakers10[] = {0, 2, 39, 2, 1};
// Sixteen speakers for phases 60 to 210 in steps of 10: (210 - 60) / 10 + 1 = 16.
constexpr int kSpeakers60[] = {39, 39, 2, 1, 39, 1, 39, 39, 2, 1, 39, 2, 39, 1, 39, 39};
// Pc39 leaves on frame 1 of 220.
constexpr ScriptPortrait kPortraits[] = {{20, 11, 2}, {30, 0, 39}, {50, 10, 1}, {220, 0, 0, 1}};
// Applied by the Finish row at 240, which sets flag 810 to 1.
constexpr FlagWrite kArms[] = {{810, 1}};

constexpr ScriptRow kRows[] = {
    Wait(0, 20),
    Lines(10, 50, kSpeakers10, kPortraits),
    Lines(60, 210, kSpeakers60),
    Line(220, 1).LineAt(60).Portraits(kPortraits),
    Line(230, 2),
    Finish(240).Writes(kArms),
};

}  // namespace

const EventScript CEvent818::Script = {
    .constants = {.trigger = 1, .symbol = 5, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = storyshapes::kAlertOnly,
    .pictureCount = std::size(storyshapes::kAlertOnly),
    .closingPhases = {240, -1, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};

// Pc38 asks the party to beat the field boss south of its spot (enemy 8100) in its stead.
#include "events/story/1000/Story1000.h"

namespace {

constexpr int kSpeakers20[] = {2,  32, 38, 32, 38, 38, 32, 1, 38, 2,  38, 2, 38,
                               1, 38, 38, 32, 38, 32, 2,  38, 1, 38, 2, 38, 1};
constexpr ScriptPortrait kPortraits[] = {{10, 0, 38}, {20, 11, 2}, {30, 10, 32}, {90, 9, 1}};
constexpr FlagWrite kArmsTheFollowUp[] = {{1013, 1}};

constexpr ScriptRow kRows[] = {
    Wait(0, 20),
    Line(10, 38).LineAt(20).Portraits(kPortraits),
    Lines(20, 270, kSpeakers20, kPortraits),
    Finish(280).Writes(kArmsTheFollowUp),
};

}  // namespace

const EventScript CEvent1012::Script = {
    .constants = {.trigger = 1, .symbol = 5, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = storyshapes::kAlertOnly,
    .pictureCount = std::size(storyshapes::kAlertOnly),
    .closingPhases = {280, -1, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};

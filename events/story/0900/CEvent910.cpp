// Pc34 asks the party for a drink; the next visits to the cell belong to 911, which waits for
// item 30.
#include "events/story/0900/Story0900.h"

namespace {

constexpr ScriptPortrait kPortraits[] = {{10, 0, 34}, {20, 10, 1}, {30, 11, 2}};
constexpr int kSpeakers20[] = {1, 2, 34, 2, 34, 1, 34, 1};
constexpr FlagWrite kHandsOver[] = {{911, 1}};

constexpr ScriptRow kRows[] = {
    Wait(0, 20),
    Line(10, 34).LineAt(20).Portraits(kPortraits),
    Lines(20, 90, kSpeakers20, kPortraits),
    Finish(100).Writes(kHandsOver),
};

}  // namespace

const EventScript CEvent910::Script = {
    .constants = {.trigger = 1, .symbol = 5, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = storyshapes::kAlertOnly,
    .pictureCount = std::size(storyshapes::kAlertOnly),
    .closingPhases = {100, -1, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};

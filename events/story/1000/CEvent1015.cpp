// Pc39 asks the party to beat the field boss north of its spot (enemy 8101) in its stead.
#include "events/story/1000/Story1000.h"

namespace {

constexpr int kSpeakers20[] = {2, 32, 39, 32, 32, 39, 39, 39, 1, 39, 32, 39, 2, 39, 1, 39};
constexpr ScriptPortrait kPortraits[] = {{10, 0, 39}, {20, 11, 2}, {30, 10, 32}, {100, 9, 1}};
constexpr FlagWrite kArmsTheFollowUp[] = {{1016, 1}};

constexpr ScriptRow kRows[] = {
    Wait(0, 20),
    Line(10, 39).LineAt(20).Portraits(kPortraits),
    Lines(20, 170, kSpeakers20, kPortraits),
    Finish(180).Writes(kArmsTheFollowUp),
};

}  // namespace

const EventScript CEvent1015::Script = {
    .constants = {.trigger = 1, .symbol = 5, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = storyshapes::kAlertOnly,
    .pictureCount = std::size(storyshapes::kAlertOnly),
    .closingPhases = {180, -1, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};

// The orb that rules the forest's heat, seen on the way in from the stairs.
#include "events/story/1300/Story1300.h"

namespace {

constexpr int kSpeakers20[] = {2, 2, 1};
constexpr ScriptPortrait kPortraits[] = {{10, 10, 1}, {20, 11, 2}};

constexpr ScriptRow kRows[] = {
    Wait(0, 20),
    Line(10, 1).LineAt(20).Portraits(kPortraits),
    Lines(20, 40, kSpeakers20, kPortraits),
    Finish(50),
};

}  // namespace

const EventScript CEvent1315::Script = {
    .constants = {.trigger = 1, .symbol = 5, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = storyshapes::kAlertOnly,
    .pictureCount = std::size(storyshapes::kAlertOnly),
    .closingPhases = {50, -1, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};

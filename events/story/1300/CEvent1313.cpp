// Beyond the boulder of the four scrolls Pc45 steps out of her barrier and joins; she is
// recruited on the end's first frame.
#include "events/story/1300/Story1300.h"

namespace {

constexpr int kSpeakers20[] = {45, 1, 45, 2, 45, 1, 2, 45, 1, 45, 2};
constexpr ScriptPortrait kPortraits[] = {{10, 11, 2}, {20, 0, 45}, {30, 10, 1}};

constexpr ScriptRow kRows[] = {
    Wait(0, 20),
    Line(10, 2).LineAt(20).Portraits(kPortraits),
    Lines(20, 120, kSpeakers20, kPortraits),
    Banner(130, 45),
    Finish(150).Recruit(45).AtFrame1(),
};

}  // namespace

const EventScript CEvent1313::Script = {
    .constants = {.trigger = 1, .symbol = 5, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = storyshapes::kAlertAndJoin,
    .pictureCount = std::size(storyshapes::kAlertAndJoin),
    .closingPhases = {150, -1, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};

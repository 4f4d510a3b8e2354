// A jewel that vanishes in a flash when touched. It is placed on floor 13 but nothing ever arms
// it, so it is neither drawn nor started in play.
#include "events/story/1300/Story1300.h"

namespace {

constexpr int kSpeakers20[] = {1, 2, 1};
constexpr ScriptPortrait kPortraits[] = {{20, 10, 1}, {30, 11, 2}};
// White light added over the view: up 2 a frame to frame 59, then 555 - 5 x frame to frame 119.
constexpr ScriptFade kFlash[] = {Frames(Flash(255, 255, 255, 0, 2), 1, 59),
                                 Frames(Flash(255, 255, 255, 555, -5), 60, 119)};

constexpr ScriptRow kRows[] = {
    Wait(0, 20),
    Line(10, -1).Flashes(kFlash),
    Lines(20, 40, kSpeakers20, kPortraits),
    Finish(50),
};

}  // namespace

const EventScript CEvent1352::Script = {
    .constants = {.trigger = 3, .symbol = 56, .mark = 1},
    .frame = FRAME_LABYRINTH,
    .pictures = storyshapes::kAlertOnly,
    .pictureCount = std::size(storyshapes::kAlertOnly),
    .closingPhases = {50, -1, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};

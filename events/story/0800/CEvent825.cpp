// The orb: touched, it vanishes in a flash. Its flag opens the passage on (51, 51) from the next
// arrival on this floor, and the boulder of floor 9 that waits for it.
#include "events/story/0800/Story0800.h"

namespace {

// White added over the box, up 2 a frame to 118 on frame 59, full on frame 60, then down 5 a
// frame (nothing from frame 111); decide ends the phase and the flash with it.
constexpr ScriptFade kFlash[] = {
    Frames(Flash(255, 255, 255, 0, 2), 1, 59),
    Frames(Flash(255, 255, 255, 555, -5), 60, 119),
};
constexpr int kSpeakers20[] = {1, 2, 1};
constexpr ScriptPortrait kPortraits[] = {{20, 10, 1}, {30, 11, 2}};

constexpr ScriptRow kRows[] = {
    Wait(0, 20),
    Line(10, -1).Flashes(kFlash),
    Lines(20, 40, kSpeakers20, kPortraits),
    Finish(50),
};

}  // namespace

const EventScript CEvent825::Script = {
    .constants = {.trigger = 3, .symbol = 53, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = storyshapes::kAlertOnly,
    .pictureCount = std::size(storyshapes::kAlertOnly),
    .closingPhases = {50, -1, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};

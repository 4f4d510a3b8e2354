// Pc48 found collapsed; Pc47, who joined on floor 16, asks the party to take her along. Only
// floor 16's 1612 arms this scene (a save that has it armed earlier loads with it off).
#include "events/story/1100/Story1100.h"

namespace {

constexpr int kSpeakers20[] = {2, 1, 1, 0, 48, 47};
constexpr int kSpeakers80[] = {47, 1, 2, 47, 48, 47, 48, 1, 47, 1, 2, 47, 47,
                               1, 2, 47, 1, 2, 2, 1, 47, 1, 47, 48, 1};
constexpr ScriptPortrait kPortraits[] = {{10, 10, 1}, {20, 11, 2}, {60, 0, 48}, {70, 9, 47}};

constexpr ScriptRow kRows[] = {
    Wait(0, 20),
    Line(10, 1).LineAt(20).Portraits(kPortraits),
    Lines(20, 70, kSpeakers20, kPortraits),
    Lines(80, 320, kSpeakers80),
    Banner(330, 48),
    Finish(350).Recruit(48),
};

}  // namespace

const EventScript CEvent1113::Script = {
    .constants = {.trigger = 1, .symbol = 5, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = floor11::kAlertAndBanner,
    .pictureCount = std::size(floor11::kAlertAndBanner),
    .closingPhases = {350, -1, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};

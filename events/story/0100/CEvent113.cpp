// The reminder on the first quest's cell: plays each time until event 112 marks it done.
#include "events/story/0100/Story0100.h"

namespace {

constexpr int kSpeakers10[] = {6, 4, 6, 1};
constexpr ScriptPortrait kPortraits10[] = {{10, 0, 6}, {20, 11, 4}, {40, 10, 1}};

constexpr ScriptRow kRows[] = {
    Wait(0, 20),
    Lines(10, 40, kSpeakers10, kPortraits10),
    EndWithoutFlags(50),
};

}  // namespace

const EventScript CEvent113::Script = {
    .constants = {.trigger = 1, .symbol = 5, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = nullptr,
    .pictureCount = 0,
    .closingPhases = {50, -1, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};

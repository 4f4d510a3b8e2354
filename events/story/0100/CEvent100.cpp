// The four starting characters talk on the entry cell of floor 1; it plays once.
#include "events/story/0100/Story0100.h"

namespace {

constexpr int kSpeakers10[] = {4, 3, 3, 1, 2, 2, 3, 4, 3, 2, 4, 3, 1, 2, 4, 3, 4, 3, 4, 1};
constexpr ScriptPortrait kPortraits10[] = {{10, 1, 4}, {20, 0, 3}, {40, 10, 1}, {50, 11, 2}};

constexpr ScriptRow kRows[] = {
    Wait(0, 20),
    Lines(10, 200, kSpeakers10, kPortraits10),
    Finish(210),
};

}  // namespace

const EventScript CEvent100::Script = {
    .constants = {.trigger = 1, .symbol = 0, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = nullptr,
    .pictureCount = 0,
    .closingPhases = {210, -1, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};

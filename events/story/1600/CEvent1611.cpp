// The rift that blocks its cell. Pressing against it replays the scene and writes nothing; the
// rift is gone only once the chain's battle on floor 18 (1811) has set this flag to 2.
#include "events/story/1600/Story1600.h"

namespace {

constexpr int kSpeakers20[] = {-1, 2, 44, 2, 44, 2, 1, 44, 1};
constexpr ScriptPortrait kPortraits[] = {{10, 10, 1}, {30, 11, 2}, {40, 0, 44}};

constexpr ScriptRow kRows[] = {
    Wait(0, 20),
    Line(10, 1).LineAt(20).Portraits(kPortraits),
    Lines(20, 100, kSpeakers20, kPortraits),
    EndWithoutFlags(110),
};

}  // namespace

const EventScript CEvent1611::Script = {
    .constants = {.trigger = 3, .symbol = 5, .mark = 1},
    .frame = FRAME_LABYRINTH,
    .pictures = storyshapes::kAlertOnly,
    .pictureCount = std::size(storyshapes::kAlertOnly),
    .closingPhases = {110, -1, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};

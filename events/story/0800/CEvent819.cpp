// The thicket the party cannot cut through: it refuses at every press and never opens by itself;
// cutting its root on floor 7 (729) sets its flag to 2, which frees the cell.
#include "events/story/0800/Story0800.h"

namespace {

constexpr int kSpeakers20[] = {6, 2, 6, 1, 2};
constexpr ScriptPortrait kPortraits[] = {{10, 10, 1}, {20, 9, 6}, {30, 11, 2}};

constexpr ScriptRow kRows[] = {
    Wait(0, 20),
    Line(10, 1).LineAt(20).Portraits(kPortraits),
    Lines(20, 60, kSpeakers20, kPortraits),
    EndWithoutFlags(70),
};

}  // namespace

const EventScript CEvent819::Script = {
    .constants = storyshapes::kPlantBlocker,
    .frame = FRAME_LABYRINTH,
    .pictures = storyshapes::kAlertOnly,
    .pictureCount = std::size(storyshapes::kAlertOnly),
    .closingPhases = {70, -1, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};

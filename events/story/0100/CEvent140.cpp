// After the epilogue, at the rim of the hole that opened on floor 1: the party looks down into
// it. The drop itself is the pit's on the next cell.
#include "events/story/0100/Story0100.h"

namespace {

constexpr EventPicture kPictures[] = {
    {0, "img1/Event/Alert.png"},  // loaded and never drawn
};
constexpr int kSpeakers20[] = {1, 2, 1, -1, -1, 4, 2, 1, 1, 4, 2, 1};
constexpr ScriptPortrait kPortraits[] = {{10, 10, 1}, {30, 11, 2}, {70, 1, 4}};

constexpr ScriptRow kRows[] = {
    Wait(0, 20),
    Line(10, 1).LineAt(20).Portraits(kPortraits),
    Lines(20, 130, kSpeakers20, kPortraits),
    Finish(140),
};

}  // namespace

const EventScript CEvent140::Script = {
    .constants = {.trigger = 1, .symbol = 0, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = kPictures,
    .pictureCount = std::size(kPictures),
    .closingPhases = {140, -1, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};

// The barrier, placed on three cells of a passage: while armed it blocks them, and facing one
// plays two lines and changes nothing. Floor 4's 421 opens it.
#include "events/story/0500/Story0500.h"

namespace {

constexpr EventPicture kPictures[] = {
    {0, "img1/Event/Alert.png"},
};

constexpr int kSpeakers[] = {1, 2};
constexpr ScriptPortrait kPortraits[] = {{10, 10, 1}, {20, 11, 2}};

constexpr ScriptRow kRows[] = {
    Wait(0, 20),
    Lines(10, 20, kSpeakers, kPortraits),
    EndWithoutFlags(30),
};

}  // namespace

const EventScript CEvent517::Script = {
    .constants = {.trigger = 3, .symbol = 5, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = kPictures,
    .pictureCount = std::size(kPictures),
    .closingPhases = {30, -1, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};

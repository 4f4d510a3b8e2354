// The talk on reaching floor 3.
#include "events/story/0300/Story0300.h"

namespace {

constexpr EventPicture kPictures[] = {
    {0, "img1/Event/Alert.png"},
};

// Twenty speakers, one for each phase from 10 to 200.
constexpr int kSpeakers10[] = {4, 3, 3, 1, 2, 2, 3, 4, 3, 2, 4, 3, 1, 2, 4, 3, 4, 3, 4, 1};
constexpr ScriptPortrait kPortraits10[] = {{10, 1, 4}, {20, 0, 3}, {40, 10, 1}, {50, 11, 2}};

constexpr ScriptRow kRows[] = {
    Wait(0, 20),
    Lines(10, 200, kSpeakers10, kPortraits10),
    Finish(210),
};

}  // namespace

// symbol is 0, as in 140, 200 and 219, the other talk-only scripts here. closingPhases begins with
// 210, the Finish row.
const EventScript CEvent300::Script = {
    .constants = {.trigger = 1, .symbol = 0, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = kPictures,
    .pictureCount = std::size(kPictures),
    .closingPhases = {210, -1, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};

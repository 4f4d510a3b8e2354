// The talk on reaching floor 4.
#include "events/story/0400/Story0400.h"

namespace {

constexpr EventPicture kPictures[] = {
    {0, "img1/Event/Alert.png"},
};

// Twenty-one speakers, one for each phase 10 … 210.
constexpr int kSpeakers10[] = {6, 1, 11, 2, 6, 6, 2, 1, 6, 11, 6, 1, 2, 6, 1, 2, 11, 2, 11, 6, 11};
// All four portraits are set within the first four lines, phases 10 to 40.
constexpr ScriptPortrait kPortraits10[] = {{10, 0, 6}, {20, 1, 1}, {30, 10, 11}, {40, 11, 2}};

constexpr ScriptRow kRows[] = {
    Wait(0, 20),
    Lines(10, 210, kSpeakers10, kPortraits10),
    Finish(220),
};

}  // namespace

// The only closing phase is 220, and Finish writes no flags.
const EventScript CEvent400::Script = {
    .constants = {.trigger = 1, .symbol = 0, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = kPictures,
    .pictureCount = std::size(kPictures),
    .closingPhases = {220, -1, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};

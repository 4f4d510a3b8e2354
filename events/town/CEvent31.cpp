// The level-up house keeper's first talk.
#include "events/town/TownEvents.h"

namespace {

constexpr EventPicture kPictures[] = {
    {0, "img1/Town/BackGround1.png"},
};

constexpr ScriptPortrait kPortraits[] = {{10, 10, 1}, {20, 11, 2}, {140, 0, 4}, {150, 1, 3}};
// There are fifteen speakers, one for each line from 10 to 150 in steps of ten.
constexpr int kSpeakers10[] = {1, 2, 1, 2, 1, 2, 2, 1, 1, 1, 2, 1, 2, 4, 3};

// The lines run from 10 to 150, so TownClose takes 160, the phase after the last line.
constexpr ScriptRow kRows[] = {
    TownOpening(),
    Lines(10, 150, kSpeakers10, kPortraits),
    TownClose(160),
};

}  // namespace

const EventScript CEvent31::Script = {
    .constants = {.trigger = 1, .symbol = 5, .mark = 0},
    .frame = FRAME_TOWN,
    .pictures = kPictures,
    .pictureCount = std::size(kPictures),
    .closingPhases = {-1, -1, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
    .tint = {255, 25, 0},
    .tintEveryFrame = 1,
};

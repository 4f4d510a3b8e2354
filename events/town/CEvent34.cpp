// The shop's first talk with its keeper, Pc13.
#include "events/town/TownEvents.h"

namespace {

constexpr EventPicture kPictures[] = {
    {0, "img1/Town/BackGround4.png"},
};

// Each entry falls on a phase where its character speaks. 4 takes the second value 10 at 80, 1
// speaks again and gets it back at 120, and 3 first speaks at 150.
constexpr ScriptPortrait kPortraits[] = {
    {10, 0, 13}, {20, 10, 1}, {30, 11, 2}, {80, 10, 4}, {120, 10, 1}, {150, 11, 3},
};
// Nineteen entries, one for each phase from 10 to 190.
constexpr int kSpeakers10[] = {13, 1, 2, 13, 1, 2, 13, 4, 4, 13, 13, 1, 2, 13, 3, 13, 13, 1, 13};

constexpr ScriptRow kRows[] = {
    TownOpening(),
    Lines(10, 190, kSpeakers10, kPortraits),
    TownClose(200),
};

}  // namespace

const EventScript CEvent34::Script = {
    .constants = {.trigger = 1, .symbol = 5, .mark = 0},
    .frame = FRAME_TOWN,
    .pictures = kPictures,
    .pictureCount = std::size(kPictures),
    .closingPhases = {-1, -1, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
    .tint = {0, 255, 200},
};

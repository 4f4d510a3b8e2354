// The party house's first talk with Pc03.
#include "events/town/TownEvents.h"

namespace {

constexpr EventPicture kPictures[] = {
    {0, "img1/Town/BackGround3.png"},
};

// Speakers 1, 2 and 3 first talk at phases 10, 20 and 30, the phases these entries are keyed to.
constexpr ScriptPortrait kPortraits[] = {{10, 10, 1}, {20, 11, 2}, {30, 1, 3}};
// Fifteen entries, one for each phase from 10 to 150, the range of the single Lines row.
constexpr int kSpeakers10[] = {1, 2, 3, 2, 3, 2, 3, 3, 1, 3, 3, 1, 2, 3, 3};

constexpr ScriptRow kRows[] = {
    TownOpening(),
    Lines(10, 150, kSpeakers10, kPortraits),
    TownClose(160),
};

}  // namespace

const EventScript CEvent33::Script = {
    .constants = {.trigger = 1, .symbol = 5, .mark = 0},
    .frame = FRAME_TOWN,
    .pictures = kPictures,
    .pictureCount = std::size(kPictures),
    .closingPhases = {-1, -1, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
    .tint = {255, 225, 0},
};

// The records house's first talk with Pc04.
#include "events/town/TownEvents.h"

namespace {

constexpr EventPicture kPictures[] = {
    {0, "img1/Town/BackGround5.png"},
};

// The phases match first lines: 1 at 10 from the single Line row, 2 at 20, 4 at 30 and 3 at 90.
constexpr ScriptPortrait kPortraits[] = {{10, 10, 1}, {20, 11, 2}, {30, 0, 4}, {90, 11, 3}};
// Eleven entries for phases 20 to 120, because phase 10 is spoken by the Line row before the Lines
// row.
constexpr int kSpeakers20[] = {2, 4, 2, 4, 1, 2, 4, 3, 4, 1, 4};

constexpr ScriptRow kRows[] = {
    TownOpening(),
    Line(10, 1).Portraits(kPortraits).LineAt(20),
    Lines(20, 120, kSpeakers20, kPortraits),
    TownClose(130),
};

}  // namespace

const EventScript CEvent35::Script = {
    .constants = {.trigger = 1, .symbol = 5, .mark = 0},
    .frame = FRAME_TOWN,
    .pictures = kPictures,
    .pictureCount = std::size(kPictures),
    .closingPhases = {-1, -1, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
    .tint = {0, 150, 255},
};

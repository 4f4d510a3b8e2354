// Pc50 and Pc51 in the square.
#include "events/town/TownEvents.h"

namespace {

constexpr EventPicture kPictures[] = {
    {0, "img1/Town/BackGround0.png"},
};

// 1 speaks at 10 from the Line row. 2, 50 and 51 first talk at 20, 40 and 50, the phases of their
// entries.
constexpr ScriptPortrait kPortraits[] = {{10, 11, 1}, {20, 0, 2}, {40, 10, 50}, {50, 1, 51}};
// Sixteen entries for phases 20 to 170.
constexpr int kSpeakers20[] = {2, 1, 50, 51, 50, 2, 51, 2, 1, 2, 51, 2, 50, 1, 2, 1};

// The close clears the portraits, with no recruit and no flag write.
constexpr ScriptRow kRows[] = {
    TownOpening().PlaysBgm(BGM_TOWN),
    Line(10, 1).Portraits(kPortraits).LineAt(61).Bound(67),
    Lines(20, 170, kSpeakers20, kPortraits),
    TownClose(180).ClearingPortraits(),
};

}  // namespace

const EventScript CEvent63::Script = {
    .constants = {.trigger = 1, .symbol = 0, .mark = 0},
    .frame = FRAME_TOWN,
    .pictures = kPictures,
    .pictureCount = std::size(kPictures),
    .closingPhases = {-1, -1, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
    .tint = {150, 255, 200},
};

// Pc28 and Pc29 open the way to the corridor.
#include "events/town/TownEvents.h"

namespace {

constexpr EventPicture kPictures[] = {
    {0, "img1/Town/BackGround0.png"},
};

// The four entries use four different second values, 8 to 11. 28, 1, 29 and 2 first speak at
// phases 10, 20, 50 and 70.
constexpr ScriptPortrait kPortraits[] = {{10, 8, 28}, {20, 9, 1}, {50, 10, 29}, {70, 11, 2}};
// Thirty-five entries for phases 20 to 360. 28 speaks again at 370 through its own Line row.
constexpr int kSpeakers20[] = {
    1, 28, 1, 29, 1, 2, 1, 29, 29, 1, 29, 1, 29, 1, 29, 2, 28, 1, 29, 2, 29, 1, 29, 2, 1, 2, 1, 2, 2, 29, 2, 1, 2, 1,
    28,
};

// Flag 4725 is set to 1 by the closing row at phase 380.
constexpr FlagWrite kArms[] = {{4725, 1}};

constexpr ScriptRow kRows[] = {
    TownOpening().PlaysBgm(BGM_TOWN),
    Line(10, 28).Portraits(kPortraits).LineAt(61).Bound(67),
    Lines(20, 360, kSpeakers20, kPortraits),
    Line(370, 28).Portraits(kPortraits).LineAt(41).Bound(47),
    TownClose(380).ClearingPortraits().Writes(kArms),
};

}  // namespace

const EventScript CEvent64::Script = {
    .constants = {.trigger = 1, .symbol = 0, .mark = 0},
    .frame = FRAME_TOWN,
    .pictures = kPictures,
    .pictureCount = std::size(kPictures),
    .closingPhases = {-1, -1, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
    .tint = {150, 255, 200},
};

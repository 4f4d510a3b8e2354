// Five companions: a talk in the square.
#include "events/town/TownEvents.h"

namespace {

constexpr EventPicture kPictures[] = {
    {0, "img1/Town/BackGround0.png"},
};

constexpr ScriptPortrait kPortraits[] = {{10, 11, 2}, {20, 10, 1}, {60, 0, 3}, {70, 1, 4}};
// Sixteen entries for phases 20 to 170. Speaker 3 first talks at 60 and 4 at 70, their portrait
// phases.
constexpr int kSpeakers20[] = {1, 1, 2, 2, 3, 4, 3, 1, 4, 2, 1, 1, 2, 4, 3, 4};

constexpr ScriptRow kRows[] = {
    TownOpening().PlaysBgm(BGM_TOWN),
    Line(10, 2).Portraits(kPortraits).LineAt(20),
    Lines(20, 170, kSpeakers20, kPortraits),
    TownClose(180),
};

}  // namespace

// This is the tint of every BackGround0 scene: CEvent46, 47, 52, 61, 63 and 64.
const EventScript CEvent47::Script = {
    .constants = {.trigger = 1, .symbol = 0, .mark = 0},
    .frame = FRAME_TOWN,
    .pictures = kPictures,
    .pictureCount = std::size(kPictures),
    .closingPhases = {-1, -1, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
    .tint = {150, 255, 200},
};

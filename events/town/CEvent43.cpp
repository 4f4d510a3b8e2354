// The shop opens its crafting; the keeper asks for item 517.
#include "events/town/TownEvents.h"

namespace {

constexpr EventPicture kPictures[] = {
    {0, "img1/Town/BackGround4.png"},
};

// 4 takes the second value 10 at phase 140 and 1 gets it back at 170, the phases where each of
// them speaks.
constexpr ScriptPortrait kPortraits[] = {{10, 0, 13}, {20, 10, 1}, {40, 11, 2}, {140, 10, 4}, {170, 10, 1}};
constexpr int kSpeakers40[] = {2, 13, 1, 13, 13, 13, 1, 13, 2, 13, 4, 13, 2, 1, 13, 2, 13, 1, 13};

// Flag 44 is set to 1 by the closing row at phase 230, after the last line at 220.
constexpr FlagWrite kArms44[] = {{44, 1}};

// The Line row at 20 jumps with Then(40) straight to the Lines row, and no row is defined for
// phase 30.
constexpr ScriptRow kRows[] = {
    TownOpening(),
    Line(10, 13).Portraits(kPortraits).LineAt(20),
    Line(20, 1).Portraits(kPortraits).Then(40),
    Lines(40, 220, kSpeakers40, kPortraits),
    TownClose(230).Writes(kArms44),
};

}  // namespace

const EventScript CEvent43::Script = {
    .constants = {.trigger = 1, .symbol = 0, .mark = 0},
    .frame = FRAME_TOWN,
    .pictures = kPictures,
    .pictureCount = std::size(kPictures),
    .closingPhases = {-1, -1, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
    .tint = {0, 255, 200},
};

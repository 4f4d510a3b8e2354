// The shop keeper sees the first material the party brings.
#include "events/town/TownEvents.h"

namespace {

constexpr EventPicture kPictures[] = {
    {0, "img1/Town/BackGround4.png"},
};

// 2 and 3 first speak at phases 40 and 60, where their entries sit. 3 reuses the second value 10
// that 1 got at phase 10.
constexpr ScriptPortrait kPortraits[] = {{10, 10, 1}, {20, 0, 13}, {40, 11, 2}, {60, 10, 3}};
constexpr int kSpeakers20[] = {13, 1, 2, 13, 3, 3, 3, 13, 13, 2};

constexpr ScriptRow kRows[] = {
    TownOpening(),
    Line(10, 1).Portraits(kPortraits).LineAt(20),
    Lines(20, 110, kSpeakers20, kPortraits),
    TownClose(120),
};

}  // namespace

// symbol is 0 from this scene through the rest of the shop chain, where CEvent34 used 5. The tint
// is the same in every shop scene.
const EventScript CEvent42::Script = {
    .constants = {.trigger = 1, .symbol = 0, .mark = 0},
    .frame = FRAME_TOWN,
    .pictures = kPictures,
    .pictureCount = std::size(kPictures),
    .closingPhases = {-1, -1, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
    .tint = {0, 255, 200},
};

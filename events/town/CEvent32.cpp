// The training house's first talk, where Pc29 keeps the shrine.
#include "events/town/TownEvents.h"

namespace {

constexpr EventPicture kPictures[] = {
    {0, "img1/Town/BackGround2.png"},
};

// The first numbers are the phases where each character first speaks: 2 at 10, 1 at 30, 29 at 40
// and 4 at 70. Speaker 0 at phase 20 has no entry.
constexpr ScriptPortrait kPortraits[] = {{10, 11, 2}, {30, 10, 1}, {40, 0, 29}, {70, 10, 4}};
constexpr int kSpeakers10[] = {2, 0, 1};
// Nine entries, one for each phase from 50 to 130 in steps of ten, so this count has to follow the
// range of the Lines row.
constexpr int kSpeakers50[] = {29, 2, 4, 29, 2, 29, 29, 4, 29};

constexpr ScriptRow kRows[] = {
    TownOpening(),
    Lines(10, 30, kSpeakers10, kPortraits),
    Line(40, 29).Portraits(kPortraits).LineAt(30),
    Lines(50, 130, kSpeakers50, kPortraits),
    TownClose(140),
};

}  // namespace

const EventScript CEvent32::Script = {
    .constants = {.trigger = 1, .symbol = 5, .mark = 0},
    .frame = FRAME_TOWN,
    .pictures = kPictures,
    .pictureCount = std::size(kPictures),
    .closingPhases = {-1, -1, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
    .tint = {150, 0, 150},
};

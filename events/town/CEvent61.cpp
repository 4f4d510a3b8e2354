// Pc51 comes to the town with Pc40 and joins the party.
#include "events/town/TownEvents.h"

namespace {

constexpr EventPicture kPictures[] = {
    {0, "img1/Town/BackGround0.png"},
    {1, "img1/Event/Join1.png"},
    {2, "img1/Event/Join2.png"},
};

// The phases match first lines: 51 at 10, 40 at 20, 1 at 70, 2 at 80, and 20 at 160 as the
// sixteenth speaker.
constexpr ScriptPortrait kPortraits[] = {{10, 0, 51}, {20, 11, 40}, {70, 10, 1}, {80, 9, 2}, {160, 11, 20}};
// Forty-two entries for phases 10 to 420, the range of the single Lines row.
constexpr int kSpeakers10[] = {
    51, 40, 51, 40, 40, 51, 1, 2, 40, 2, 1, 40, 1, 40, 2, 20, 1, 2, 51, 51, 2, 51, 2, 1, 1, 51, 1, 2, 1, 51, 51, 2,
    1, 51, 51, 1, 2, 51, 2, 1, 2, 1,
};

// Flags 2123 and 2124 are set to 1 by the closing row, together with the recruit of 51, whom the
// banner at 430 names.
constexpr FlagWrite kArms[] = {{2123, 1}, {2124, 1}};

constexpr ScriptRow kRows[] = {
    TownOpening().PlaysBgm(BGM_TOWN),
    Lines(10, 420, kSpeakers10, kPortraits),
    Banner(430, 51),
    TownClose(450).ClearingPortraits().RecruitFirst(51).Writes(kArms),
};

}  // namespace

const EventScript CEvent61::Script = {
    .constants = {.trigger = 1, .symbol = 0, .mark = 0},
    .frame = FRAME_TOWN,
    .pictures = kPictures,
    .pictureCount = std::size(kPictures),
    .closingPhases = {-1, -1, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
    .tint = {150, 255, 200},
};

// Pc29's quest: five deeds on floors 5..7.
#include "events/town/TownEvents.h"

namespace {

constexpr EventPicture kPictures[] = {
    {0, "img1/Town/BackGround2.png"},
};

constexpr ScriptPortrait kPortraits[] = {{10, 11, 2}, {20, 0, 29}, {30, 10, 1}};
// Eighteen entries for phases 20 to 190. Speaker 1 first speaks at 30, its portrait phase.
constexpr int kSpeakers20[] = {29, 1, 29, 1, 2, 29, 29, 1, 29, 2, 29, 1, 29, 1, 29, 2, 29, 1};

// Five flags, one for each deed of the quest, all set to 1 together by the closing row. CEvent51
// later clears five items, 841 to 845.
constexpr FlagWrite kArmsTheDeeds[] = {{717, 1}, {716, 1}, {615, 1}, {614, 1}, {516, 1}};

constexpr ScriptRow kRows[] = {
    TownOpening().PlaysBgm(BGM_TOWN),
    Line(10, 2).Portraits(kPortraits).LineAt(20),
    Lines(20, 190, kSpeakers20, kPortraits),
    TownClose(200).Writes(kArmsTheDeeds),
};

}  // namespace

// This tint is shared with the other BackGround2 scenes, CEvent32, 49 and 51.
const EventScript CEvent50::Script = {
    .constants = {.trigger = 1, .symbol = 0, .mark = 0},
    .frame = FRAME_TOWN,
    .pictures = kPictures,
    .pictureCount = std::size(kPictures),
    .closingPhases = {-1, -1, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
    .tint = {150, 0, 150},
};

// Pc29's quest handed in: Pc29 joins, and the five keepsakes are given up.
#include "events/town/TownEvents.h"

namespace {

constexpr EventPicture kPictures[] = {
    {0, "img1/Town/BackGround2.png"},
    {1, "img1/Event/Join1.png"},
    {2, "img1/Event/Join2.png"},
};

constexpr ScriptPortrait kPortraits[] = {{10, 10, 1}, {20, 11, 2}, {30, 0, 29}};
constexpr int kSpeakers20[] = {2, 29, 29, 1, 2, 2, 29, 2, 29, 1, 2, 29, 2, 2, 1, 29, 2, 1, 2, 29, 1, 2, 1, 29};

// Whatever is left of the five goes, however many are held.
constexpr ScriptItem kGivenUp[] = {{ITEM_CLEAR, 845}, {ITEM_CLEAR, 844}, {ITEM_CLEAR, 843}, {ITEM_CLEAR, 842},
                                   {ITEM_CLEAR, 841}};

constexpr ScriptRow kRows[] = {
    TownOpening().PlaysBgm(BGM_TOWN),
    Line(10, 1).Portraits(kPortraits).LineAt(20),
    Lines(20, 250, kSpeakers20, kPortraits),
    Banner(260, 29),
    TownClose(280).ClearingPortraits().RecruitFirst(29).Items(kGivenUp),
};

}  // namespace

const EventScript CEvent51::Script = {
    .constants = {.trigger = 1, .symbol = 0, .mark = 0},
    .frame = FRAME_TOWN,
    .pictures = kPictures,
    .pictureCount = std::size(kPictures),
    .closingPhases = {-1, -1, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
    .tint = {150, 0, 150},
};

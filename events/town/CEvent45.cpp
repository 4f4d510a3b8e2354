// Ten items crafted: the shop keeper, Pc13, joins the party.
#include "events/town/TownEvents.h"

namespace {

constexpr EventPicture kPictures[] = {
    {0, "img1/Town/BackGround4.png"},
    {1, "img1/Event/Join1.png"},
    {2, "img1/Event/Join2.png"},
};

constexpr ScriptPortrait kPortraits[] = {{10, 10, 1}, {20, 0, 13}, {50, 11, 2}};
// Twenty-one entries for phases 20 to 220. Speaker 2 first speaks at 50, which matches its
// portrait entry.
constexpr int kSpeakers20[] = {13, 1, 13, 2, 13, 13, 2, 13, 1, 13, 13, 1, 2, 13, 2, 13, 13, 1, 2, 1, 2};

// The banner and the recruit both name 13. The close at 250 comes twenty after the banner, as in
// the other recruit scenes, and also clears the portraits.
constexpr ScriptRow kRows[] = {
    TownOpening(),
    Line(10, 1).Portraits(kPortraits).LineAt(20),
    Lines(20, 220, kSpeakers20, kPortraits),
    Banner(230, 13),
    TownClose(250).ClearingPortraits().AtFrame1().Recruit(13),
};

}  // namespace

const EventScript CEvent45::Script = {
    .constants = {.trigger = 1, .symbol = 0, .mark = 0},
    .frame = FRAME_TOWN,
    .pictures = kPictures,
    .pictureCount = std::size(kPictures),
    .closingPhases = {-1, -1, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
    .tint = {0, 255, 200},
};

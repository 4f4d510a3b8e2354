// The first item 802: the subclasses open at the training house.
#include "events/town/TownEvents.h"

namespace {

constexpr EventPicture kPictures[] = {
    {0, "img1/Town/BackGround2.png"},
    {1, "img1/Event/Alert.png"},
};

constexpr ScriptPortrait kPortraits[] = {{10, 11, 2}, {20, 10, 1}, {30, 0, 29}};
// Fourteen entries for phases 20 to 150. 29 first talks at 30, which is where its portrait entry
// is.
constexpr int kSpeakers20[] = {1, 29, 2, 1, 29, 2, 2, 29, 1, 29, 29, 2, 29, 2};

// Three notice pages on the alert image: the first takes 1 and 37, the others 0 and 7, as in
// CEvent46. The same fade follows, 180 stepping by -6 over 30 frames to 0.
constexpr ScriptRow kRows[] = {
    TownOpening().PlaysBgm(BGM_TOWN),
    Line(10, 2).Portraits(kPortraits).LineAt(20),
    Lines(20, 150, kSpeakers20, kPortraits),
    NoticePage(160, 1, 1, 37).Panel(1),
    NoticePage(170, 0, 1, 7).Panel(1),
    NoticePage(180, 0, 1, 7).Panel(1),
    FadeRow(190, Black(180, -6), 30),
    TownClose(200),
};

}  // namespace

const EventScript CEvent49::Script = {
    .constants = {.trigger = 1, .symbol = 0, .mark = 0},
    .frame = FRAME_TOWN,
    .pictures = kPictures,
    .pictureCount = std::size(kPictures),
    .closingPhases = {-1, -1, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
    .tint = {150, 0, 150},
};

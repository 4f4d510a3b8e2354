// Item 517 is handed over to the shop keeper.
#include "events/town/TownEvents.h"

namespace {

constexpr EventPicture kPictures[] = {
    {0, "img1/Town/BackGround4.png"},
    {1, "img1/Event/Alert.png"},
};

constexpr ScriptPortrait kPortraits[] = {{10, 0, 13}, {20, 11, 2}, {50, 10, 1}};
// Eight entries for phases 40 to 110. Speaker 1's first line at 50 is where its portrait entry
// sits.
constexpr int kSpeakers40[] = {13, 1, 13, 13, 2, 13, 13, 1};

// Taken only in the closing row, together with the flag 45 write, so the notice at phase 30
// reports the hand-over before it happens.
constexpr ScriptItem kHandedOver[] = {{ITEM_TAKE_HELD, 517}};
constexpr FlagWrite kArms45[] = {{45, 1}};

// Panel(1) points at picture 1, the alert image. Names pairs the notice's format with item 517 for
// its %s.
constexpr ScriptRow kRows[] = {
    TownOpening(),
    Line(10, 13).Portraits(kPortraits).LineAt(20),
    Line(20, 2).Portraits(kPortraits),
    NoticePage(30, 0, 0, 7).Panel(1).Names("素材アイテム「%s」を渡した。", 517),
    Lines(40, 110, kSpeakers40, kPortraits),
    TownClose(120).Items(kHandedOver).Writes(kArms45),
};

}  // namespace

const EventScript CEvent44::Script = {
    .constants = {.trigger = 1, .symbol = 0, .mark = 0},
    .frame = FRAME_TOWN,
    .pictures = kPictures,
    .pictureCount = std::size(kPictures),
    .closingPhases = {-1, -1, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
    .tint = {0, 255, 200},
};

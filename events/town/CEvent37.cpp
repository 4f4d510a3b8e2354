// The save house's first talk: the town guide hands over item 801.
#include "events/town/TownEvents.h"

namespace {

constexpr EventPicture kPictures[] = {
    {0, "img1/Town/BackGround7.png"},
    {1, "img1/Chara/Pc56_L.png"},  // the guide's portrait, id 101
    {2, "img1/Chara/Pc56_S.png"},  // the guide's small portrait, speaker 101
    {3, "img1/Event/Alert.png"},
};

constexpr ScriptPortrait kPortraits[] = {{10, 10, 1}, {20, 11, 2}, {30, 0, 101}};
constexpr int kSpeakers20[] = {2, 101, 1, 2, 101, 1, 101, 101, 2, 101, 1, 101, 2, 101, 101};
constexpr int kSpeakers190[] = {1, 101, 2, 101, 2, 101};

// The item comes with the end, not with its notice.
constexpr ScriptItem kGiven[] = {{ITEM_GIVE, 801}};

constexpr ScriptRow kRows[] = {
    TownOpening(),
    Line(10, 1).Portraits(kPortraits).LineAt(20),
    Lines(20, 160, kSpeakers20, kPortraits),
    ItemNotice(170, kItemReceivedFormat, 801).Panel(3),
    Lines(190, 240, kSpeakers190, kPortraits),
    TownClose(250).Items(kGiven),
};

}  // namespace

const EventScript CEvent37::Script = {
    .constants = {.trigger = 1, .symbol = 5, .mark = 0},
    .frame = FRAME_TOWN,
    .pictures = kPictures,
    .pictureCount = std::size(kPictures),
    .closingPhases = {-1, -1, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
    .tint = {255, 125, 0},
};

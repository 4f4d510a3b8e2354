// After the epilogue the town guide hands over item 862; the music plays on.
#include "events/town/TownEvents.h"

namespace {

constexpr EventPicture kPictures[] = {
    {0, "img1/Town/BackGround7.png"},
    {1, "img1/Chara/Pc56_L.png"},  // the guide's portrait, id 101
    {2, "img1/Chara/Pc56_S.png"},  // the guide's small portrait, speaker 101
    {3, "img1/Event/Alert.png"},
};

constexpr ScriptPortrait kPortraits[] = {{10, 10, 1}, {20, 0, 101}, {40, 11, 2}};
constexpr int kSpeakers20[] = {
    101, 101, 2, 101, 1, 101, 1, 2, 101, 1, 101, -1, 2, 101, 1, 2, 101, 101, 2, 101, 1, 101, 2, 101, 2, 1, 2, 101,
};
constexpr int kSpeakers320[] = {2, 101, 1, 101, 101};

// The item comes with the end, not with its notice; its count has no cap.
constexpr ScriptItem kGiven[] = {{ITEM_GIVE, 862}};

constexpr ScriptRow kRows[] = {
    TownOpening(),
    Line(10, 1).Portraits(kPortraits).LineAt(20),
    Lines(20, 290, kSpeakers20, kPortraits),
    ItemNotice(300, kItemReceivedFormat, 862).Panel(3),
    Lines(320, 360, kSpeakers320, kPortraits),
    TownClose(370).Items(kGiven),
};

}  // namespace

const EventScript CEvent62::Script = {
    .constants = {.trigger = 1, .symbol = 5, .mark = 0},
    .frame = FRAME_TOWN,
    .pictures = kPictures,
    .pictureCount = std::size(kPictures),
    .closingPhases = {-1, -1, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
    .tint = {255, 125, 0},
};

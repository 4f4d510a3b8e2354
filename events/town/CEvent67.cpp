// The town guide's talk once two of item 806 are held.
#include "events/town/TownEvents.h"

namespace {

constexpr EventPicture kPictures[] = {
    {0, "img1/Town/BackGround7.png"},
    {1, "img1/Chara/Pc56_L.png"},  // the guide's portrait, id 101
    {2, "img1/Chara/Pc56_S.png"},  // the guide's small portrait, speaker 101
    {3, "img1/Event/Alert.png"},  // loaded and never drawn
};

constexpr ScriptPortrait kPortraits[] = {{10, 11, 2}, {20, 10, 1}, {30, 0, 101}};
constexpr int kSpeakers40[] = {1, 101, 1, 101, 2, 1};
constexpr int kSpeakers110[] = {101, 2, 1, 2, 2, 1, 2, 1, 101, 101, 2, 1, 2, 1, 1, 101, 1, 101, 1, 101, 1, 2, 1, 101};

constexpr ScriptRow kRows[] = {
    TownOpening(),
    Line(10, 2).Portraits(kPortraits).LineAt(20),
    Line(20, 1).Portraits(kPortraits),
    Line(30, 101).Portraits(kPortraits).LineAt(41).Bound(47),
    Lines(40, 90, kSpeakers40, kPortraits).Then(110),
    Lines(110, 340, kSpeakers110, kPortraits),
    TownClose(350),
};

}  // namespace

const EventScript CEvent67::Script = {
    .constants = {.trigger = 1, .symbol = 5, .mark = 0},
    .frame = FRAME_TOWN,
    .pictures = kPictures,
    .pictureCount = std::size(kPictures),
    .closingPhases = {-1, -1, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
    .tint = {255, 125, 0},
};

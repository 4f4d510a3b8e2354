// The hand-in of three of item 13: short of them Pc08 asks again and the event stays armed;
// with them Pc08 takes three and joins the roster.
#include "events/story/0100/Story0100.h"

namespace {

constexpr EventPicture kPictures[] = {
    {0, "img1/Event/Alert.png"},
    {1, "img1/Event/Join1.png"},
    {2, "img1/Event/Join2.png"},
};

constexpr ScriptBranch kAfterOpening[] = {IfItemCount(13, CMP_LT, 3, 10), Otherwise(100)};
constexpr int kSpeakers10[] = {8, 1, 8};
constexpr ScriptPortrait kPortraits10[] = {{10, 0, 8}, {20, 11, 1}};
constexpr int kSpeakers100[] = {8, 1, 4, 8};
constexpr ScriptPortrait kPortraits100[] = {{100, 0, 8}, {110, 11, 1}, {120, 10, 4}};
constexpr int kSpeakers150[] = {8, 2, 8, 2, 8, 4, 2, 4, 8, 1, 1, 8};
constexpr ScriptPortrait kPortraits150[] = {{160, 11, 2}, {240, 11, 1}};
// The gate found three or more, so the count never goes below 0.
constexpr ScriptItem kItems[] = {{ITEM_TAKE, 13, 3}};

constexpr ScriptRow kRows[] = {
    Wait(0, 20).Branches(kAfterOpening),
    Lines(10, 30, kSpeakers10, kPortraits10),
    EndWithoutFlags(40),
    Lines(100, 130, kSpeakers100, kPortraits100),
    Line(140, 8).LineAt(100),
    Lines(150, 260, kSpeakers150, kPortraits150),
    Banner(270, 8),
    Finish(290).Items(kItems).Recruit(8).AtFrame1(),
};

}  // namespace

const EventScript CEvent127::Script = {
    .constants = {.trigger = 1, .symbol = 5, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = kPictures,
    .pictureCount = std::size(kPictures),
    .closingPhases = {40, 290, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};

// The party is given item 821; with floor 3's 310 and floor 4's 416 done as well, floor 5's
// 510 is armed.
#include "events/story/0200/Story0200.h"

namespace {

constexpr EventPicture kPictures[] = {
    {0, "img1/Event/Alert.png"},
};

constexpr int kSpeakers10[] = {2, 3, 2, 3, 1, 2, 3, 2, 2, 1, 3, 2};
constexpr ScriptPortrait kPortraits10[] = {{10, 11, 2}, {20, 10, 3}, {50, 1, 1}};
constexpr ScriptBranch kAllThreeDone[] = {IfFlag(214, CMP_EQ, 2, 0), IfFlag(310, CMP_EQ, 2, 0),
                                          IfFlag(416, CMP_EQ, 2, 0)};
constexpr FlagWrite kGate[] = {{510, 1}};
// The count becomes 1 whatever it was.
constexpr ScriptItem kItems[] = {{ITEM_SET, 821}};

constexpr ScriptRow kRows[] = {
    Wait(0, 20),
    Lines(10, 120, kSpeakers10, kPortraits10),
    NoticePage(130, 0, 0, 9).Names(kItemGotFormat, 821),
    Finish(140).WritesWhen(kAllThreeDone, kGate).Items(kItems),
};

}  // namespace

const EventScript CEvent214::Script = {
    .constants = {.trigger = 1, .symbol = 5, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = kPictures,
    .pictureCount = std::size(kPictures),
    .closingPhases = {140, -1, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};

// The party is given item 823; with floor 2's 214 and floor 3's 310 done as well, floor 5's
// 510 is armed.
#include "events/story/0400/Story0400.h"

namespace {

constexpr EventPicture kPictures[] = {
    {0, "img1/Event/Alert.png"},
};

constexpr int kSpeakers10[] = {2, 1};
constexpr ScriptPortrait kPortraits[] = {{10, 11, 2}, {20, 10, 1}, {30, 1, 3}};
constexpr int kSpeakers30[] = {3, 1, 3, 1, 2, 3, 1, 2, 3};
constexpr ScriptBranch kAllThreeDone[] = {IfFlag(214, CMP_EQ, 2, 0), IfFlag(310, CMP_EQ, 2, 0),
                                          IfFlag(416, CMP_EQ, 2, 0)};
constexpr FlagWrite kGate[] = {{510, 1}};
// The count becomes 1 whatever it was.
constexpr ScriptItem kItems[] = {{ITEM_SET, 823}};

constexpr ScriptRow kRows[] = {
    Wait(0, 20),
    Lines(10, 20, kSpeakers10, kPortraits).Then(21),
    Line(21, 2).Then(30),
    Lines(30, 110, kSpeakers30, kPortraits),
    NoticePage(120, 0, 0, 9).Names(kItemGotFormat, 823),
    Finish(130).WritesWhen(kAllThreeDone, kGate).Items(kItems),
};

}  // namespace

const EventScript CEvent416::Script = {
    .constants = {.trigger = 1, .symbol = 5, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = kPictures,
    .pictureCount = std::size(kPictures),
    .closingPhases = {130, -1, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};

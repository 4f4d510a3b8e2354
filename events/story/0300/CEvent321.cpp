// Pc34 asks for item 28: without it the talk repeats and the event stays armed; with it one is
// taken and floor 6's 612 is armed.
#include "events/story/0300/Story0300.h"

namespace {

constexpr EventPicture kPictures[] = {
    {0, "img1/Event/Alert.png"},
};

constexpr ScriptBranch kAfterOpening[] = {IfItemCount(28, CMP_GE, 1, 200), Otherwise(10)};
constexpr int kSpeakers10[] = {34, 2, 1, 34, 1};
constexpr ScriptPortrait kPortraits10[] = {{10, 0, 34}, {20, 11, 2}, {30, 10, 1}};
constexpr int kSpeakers200[] = {34, 1, 2, 34, 2, 34};
constexpr ScriptPortrait kPortraits200[] = {{200, 0, 34}, {210, 10, 1}, {220, 11, 2}};
constexpr ScriptPortrait kPortraits260[] = {{260, 0, 0, 1}};
constexpr int kSpeakers270[] = {1, 2, 1, 2};
constexpr FlagWrite kArms[] = {{612, 1}};
// One is taken; the obtained flag stays.
constexpr ScriptItem kItems[] = {{ITEM_TAKE, 28, 1}};

constexpr ScriptRow kRows[] = {
    Wait(0, 20).Branches(kAfterOpening),
    Lines(10, 50, kSpeakers10, kPortraits10),
    EndWithoutFlags(60),
    Lines(200, 250, kSpeakers200, kPortraits200),
    Line(260, 2).LineAt(120).Portraits(kPortraits260),
    Lines(270, 300, kSpeakers270),
    Finish(310).Writes(kArms).Items(kItems),
};

}  // namespace

const EventScript CEvent321::Script = {
    .constants = {.trigger = 1, .symbol = 5, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = kPictures,
    .pictureCount = std::size(kPictures),
    .closingPhases = {60, 310, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};

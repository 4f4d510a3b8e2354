// Pc30 makes item 826 from items 824 and 825 when both are held; otherwise the talk repeats
// and the event stays armed. With floor 4's 413 done, floor 5's 513 is armed.
#include "events/story/0200/Story0200.h"

namespace {

constexpr EventPicture kPictures[] = {
    {0, "img1/Event/Alert.png"},
};

// Both items, one at least of each.
constexpr ScriptBranch kAfterOpening[] = {IfItemCount(824, CMP_LT, 1, 10), IfItemCount(825, CMP_LT, 1, 10),
                                          Otherwise(200)};
constexpr int kSpeakers10[] = {1, 30, 30};
constexpr ScriptPortrait kPortraits10[] = {{10, 10, 1}, {20, 0, 30}, {30, 0, 30}};
constexpr ScriptPortrait kPortraits40[] = {{40, 0, 0, 1}, {40, 11, 2, 60}};
constexpr int kSpeakers200[] = {30, 2, 30, 1, 30, 2, 30, 30, 1, 30, 30, 30, 2};
constexpr ScriptPortrait kPortraits200[] = {{200, 0, 30}, {210, 11, 2}, {230, 10, 1}};
constexpr int kSpeakers350[] = {1, 30};
constexpr ScriptPortrait kPortraits350[] = {{350, 10, 1}, {360, 0, 30}};
constexpr int kSpeakers380[] = {1, 30, 2};
constexpr ScriptPortrait kPortraits380[] = {{400, 11, 2}};
constexpr ScriptPortrait kPortraits410[] = {{410, 0, 0, 1}};
constexpr ScriptItem kItems[] = {{ITEM_CLEAR, 824}, {ITEM_CLEAR, 825}, {ITEM_SET, 826}};
constexpr ScriptBranch kOtherHalfDone[] = {IfFlag(413, CMP_EQ, 2, 0)};
constexpr FlagWrite kGate[] = {{513, 1}};

constexpr ScriptRow kRows[] = {
    Wait(0, 20).Branches(kAfterOpening),
    Lines(10, 30, kSpeakers10, kPortraits10),
    Line(40, 2).LineAt(60).Portraits(kPortraits40),
    Line(50, 1).LineAt(60),  // until then the line of 40 stays in the box
    EndWithoutFlags(60),
    Lines(200, 320, kSpeakers200, kPortraits200),
    // The screen goes black while the antidote is made.
    FadeRow(330, Black(0, 5), 60).ClearOnAdvance(CLEAR_PORTRAITS | CLEAR_DIALOGUE),
    FadeRow(340, Black(600, -5), 120),
    Lines(350, 360, kSpeakers350, kPortraits350),
    NoticePage(370, 0, 0, 9).Names(kItemGotFormat, 826),
    Lines(380, 400, kSpeakers380, kPortraits380),
    Line(410, 1).LineAt(80).Portraits(kPortraits410),
    Line(420, 2),
    Finish(430).Items(kItems).WritesWhen(kOtherHalfDone, kGate),
};

}  // namespace

const EventScript CEvent220::Script = {
    .constants = {.trigger = 1, .symbol = 5, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = kPictures,
    .pictureCount = std::size(kPictures),
    .closingPhases = {60, -1, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};

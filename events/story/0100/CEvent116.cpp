// The hand-in: without item 820 Pc19 only talks and the event stays armed; with it, Pc19 takes
// the item and joins the roster.
#include "events/story/0100/Story0100.h"

namespace {

constexpr EventPicture kPictures[] = {
    {0, "img1/Event/Alert.png"},
    {1, "img1/Event/Join1.png"},
    {2, "img1/Event/Join2.png"},
};

// Only the count is asked; the obtained flag of 820 is never read.
constexpr ScriptBranch kAfterOpening[] = {IfItemCount(820, CMP_LT, 1, 10), Otherwise(100)};
constexpr int kSpeakers10[] = {19, 2, 19, 1};
constexpr ScriptPortrait kPortraits10[] = {{10, 0, 19}, {20, 11, 2}, {40, 10, 1}};
constexpr ScriptPortrait kPortraits100[] = {{100, 0, 19}, {110, 11, 2}, {130, 10, 1}};
constexpr int kSpeakers160[] = {19, 2, 1, 19, 19, 1, 19, 2, 19, 19, 1, 19, 2, 19};
constexpr ScriptPortrait kPortraits320[] = {{320, kAllSlots, 0, 1}, {320, 11, 3, 100}};
constexpr ScriptPortrait kPortraits330[] = {{330, 0, 4}};
// Taken also when Pc19 had already joined by another way.
constexpr ScriptItem kItems[] = {{ITEM_CLEAR, 820}};

constexpr ScriptRow kRows[] = {
    Wait(0, 20).Branches(kAfterOpening),
    Lines(10, 40, kSpeakers10, kPortraits10),
    EndWithoutFlags(50),
    Lines(100, 130, kSpeakers10, kPortraits100),
    ItemNotice(140).Out(50, 20),
    Lines(160, 290, kSpeakers160),
    Banner(300, 19),
    Line(320, 3).LineAt(100).Portraits(kPortraits320),
    Line(330, 4).Portraits(kPortraits330),
    Finish(340).Recruit(19).Items(kItems).AtFrame1(),
};

}  // namespace

const EventScript CEvent116::Script = {
    .constants = {.trigger = 1, .symbol = 5, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = kPictures,
    .pictureCount = std::size(kPictures),
    .closingPhases = {50, 340, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};

// The antidote (item 826) handed to Pc15, who joins; without it the talk repeats and the
// event stays armed.
#include "events/story/0300/Story0300.h"

namespace {

constexpr EventPicture kPictures[] = {
    {0, "img1/Event/Alert.png"},
    {1, "img1/Event/Join1.png"},
    {2, "img1/Event/Join2.png"},
};

// With no copy of item 826 the script plays the short talk from phase 10, which ends at 90 without
// writing flags; one or more copies send it to 200 and the hand-in.
constexpr ScriptBranch kAfterOpening[] = {IfItemCount(826, CMP_LT, 1, 10), Otherwise(200)};
// Eight speakers, one for each phase 10, 20 … 80 of the Lines row below.
constexpr int kSpeakers10[] = {15, 2, 4, 15, 4, 1, 4, 1};
constexpr ScriptPortrait kPortraits10[] = {{10, 0, 15}, {20, 11, 2}, {30, 10, 4}, {60, 11, 1}};
constexpr int kSpeakers200[] = {15, 2, 3, 1};
constexpr ScriptPortrait kPortraits200[] = {{200, 0, 15}, {210, 11, 2}, {220, 1, 3}, {230, 10, 1}};
// Fourteen speakers for phases 260 … 390.
constexpr int kSpeakers260[] = {15, 1, 15, 2, 15, 2, 15, 3, 15, 15, 4, 1, 2, 15};
constexpr ScriptPortrait kPortraits260[] = {{360, 1, 4}};
// One is taken; the obtained flag stays.
constexpr ScriptItem kItems[] = {{ITEM_TAKE, 826, 1}};

constexpr ScriptRow kRows[] = {
    Wait(0, 20).Branches(kAfterOpening),
    Lines(10, 80, kSpeakers10, kPortraits10),
    EndWithoutFlags(90),
    Lines(200, 230, kSpeakers200, kPortraits200),
    ItemNotice(240).Out(50, 20),
    Lines(260, 390, kSpeakers260, kPortraits260),
    Banner(400, 15),
    Finish(420).Items(kItems).Recruit(15).AtFrame1(),
};

}  // namespace

// Both exits are listed: 90 for the repeating short talk and 420 for the join, with -1 filling the
// unused slot.
const EventScript CEvent316::Script = {
    .constants = {.trigger = 1, .symbol = 5, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = kPictures,
    .pictureCount = std::size(kPictures),
    .closingPhases = {90, 420, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};

// Pc32's hand-over: with three of item 219 held (counted once, in phase 0) the party gives them,
// she asks to come along and joins, and floor 10's 1012 and 1015 are armed. With fewer a short
// reminder plays, changes nothing, and the event stays armed.
#include "events/story/0800/Story0800.h"

namespace {

constexpr EventPicture kPictures[] = {
    {0, "img1/Event/Alert.png"},  // the item notice's strip
    {1, "img1/Event/Join1.png"},
    {2, "img1/Event/Join2.png"},
};

constexpr ScriptBranch kByItemsHeld[] = {IfItemCount(219, CMP_GE, 3, 100), Otherwise(10)};
constexpr int kSpeakers20[] = {1, 32, 2};
constexpr int kSpeakers110[] = {32, 1, 32, 2, 32};
constexpr int kSpeakers160[] = {1, 2, 32, 2, 1};
constexpr int kSpeakers220[] = {1, 2, 1, 1};
constexpr int kSpeakers270[] = {32, 1, 32, 2, 32, 1, 32, 1, 2, 1, 2, 1, 32};
constexpr ScriptPortrait kPortraits[] = {{10, 0, 32},  {20, 10, 1},  {40, 11, 2},
                                         {100, 11, 2}, {110, 0, 32}, {120, 10, 1}};
constexpr FlagWrite kArms[] = {{1012, 1}, {1015, 1}};
// The three are taken at the end; the obtained flag stays.
constexpr ScriptItem kHandedOver[] = {{ITEM_TAKE, 219, 3}};

constexpr ScriptRow kRows[] = {
    Wait(0, 20).Branches(kByItemsHeld),
    Line(10, 32).LineAt(20).Portraits(kPortraits),
    Lines(20, 40, kSpeakers20, kPortraits),
    EndWithoutFlags(50),
    Line(100, 2).LineAt(20).Portraits(kPortraits),
    Lines(110, 150, kSpeakers110, kPortraits).Then(151),
    ItemNotice(151, nullptr, 219).StepsOfOne().Then(160),
    Lines(160, 200, kSpeakers160),
    Line(210, 2).LineAt(60),
    Lines(220, 250, kSpeakers220),
    Line(260, 32).Bound(27),
    Lines(270, 390, kSpeakers270),
    Banner(400, 32),
    Finish(420).Writes(kArms).Items(kHandedOver).Recruit(32).AtFrame1(),
};

}  // namespace

const EventScript CEvent812::Script = {
    .constants = {.trigger = 1, .symbol = 5, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = kPictures,
    .pictureCount = std::size(kPictures),
    .closingPhases = {50, 420, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};

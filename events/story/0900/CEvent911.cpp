// Pc34 again: without item 30 the first meeting replays and the event stays armed; with one, the
// bargain plays, one item 30 changes hands and Pc34 joins.
#include "events/story/0900/Story0900.h"

namespace {

constexpr EventPicture kPictures[] = {
    {0, "img1/Event/Alert.png"},  // loaded and never drawn
    {1, "img1/Event/Join1.png"},
    {2, "img1/Event/Join2.png"},
};

constexpr ScriptBranch kByDrink[] = {IfItemCount(30, CMP_GE, 1, 200), Otherwise(10)};
constexpr ScriptPortrait kPortraits[] = {{10, 0, 34},  {20, 10, 1},  {30, 11, 2},
                                         {200, 0, 34}, {220, 10, 1}, {240, 11, 2}};
constexpr int kSpeakers20[] = {1, 2, 34, 2, 34, 1, 34, 1};
constexpr int kSpeakers210[] = {34, 1, 34, 2, 34, 1, 1, 34, 34, 2, 1, 34, 34, 2, 34};
constexpr ScriptItem kTakesTheDrink[] = {{ITEM_TAKE, 30, 1}};

constexpr ScriptRow kRows[] = {
    Wait(0, 20).Branches(kByDrink),
    // The meeting is 910's, word for word.
    Line(10, 34).LineAt(20).Portraits(kPortraits).TextFrom(910, 0),
    Lines(20, 90, kSpeakers20, kPortraits).TextFrom(910, 0),
    EndWithoutFlags(100),
    Line(200, 34).LineAt(20).Portraits(kPortraits),
    Lines(210, 350, kSpeakers210, kPortraits),
    Banner(360, 34),
    Finish(380).Items(kTakesTheDrink).Recruit(34),
};

}  // namespace

// The bargain's end keeps the dim at 200 to its last frame; only the replayed meeting fades it.
const EventScript CEvent911::Script = {
    .constants = {.trigger = 1, .symbol = 5, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = kPictures,
    .pictureCount = std::size(kPictures),
    .closingPhases = {100, -1, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};

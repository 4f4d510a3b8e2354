// Pc21 senses one of the four lost sutra scrolls. Only once she has fought 300 battles in the
// front row and the party has taken 150 drops from enemies can she find it (item 847); until
// then the short version plays on every visit.
#include "events/story/1300/Story1300.h"
#include "party/CPartyRoster.h"

namespace {

constexpr ScriptBranch kByCounts[] = {IfBattleCount(21, CMP_LT, 300, 10),
                                      IfRosterWord(Word::itemsDropped, CMP_LT, 150, 10), Otherwise(200)};
constexpr int kSpeakers20[] = {1, 21, 1, 21};
constexpr int kSpeakers210[] = {1, 21, 1, 21, 2, 1, 21, 2, 21, 1, 2, 21, 1};
constexpr ScriptPortrait kPortraits[] = {{10, 10, 21}, {20, 11, 1}, {200, 10, 21}, {210, 11, 1}, {250, 0, 2}};
// The scroll is set to one whatever was held.
constexpr ScriptItem kScroll[] = {{ITEM_SET, 847}};

constexpr ScriptRow kRows[] = {
    Wait(0, 20).Branches(kByCounts),
    Line(10, 21).LineAt(20).Portraits(kPortraits),
    Lines(20, 50, kSpeakers20, kPortraits),
    EndWithoutFlags(60),
    Line(200, 21).LineAt(20).Portraits(kPortraits),
    Lines(210, 330, kSpeakers210, kPortraits),
    ItemNotice(340, kItemGotFormat, 847),
    Finish(360).Items(kScroll),
};

}  // namespace

const EventScript CEvent1310::Script = {
    .constants = {.trigger = 1, .symbol = 5, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = storyshapes::kAlertAndJoin,
    .pictureCount = std::size(storyshapes::kAlertAndJoin),
    .closingPhases = {60, 360, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};

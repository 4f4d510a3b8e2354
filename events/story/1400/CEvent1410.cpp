// A hint about item 848 that repeats on every visit until Pc21 has 400 front-row battles, Pc13
// 200 and the party 200 drops from enemies; that visit plays the same lines, then Pc13 goes and
// brings the item back.
#include "events/story/1400/Story1400.h"
#include "party/CPartyRoster.h"

namespace {

constexpr ScriptBranch kByCounts[] = {IfBattleCount(21, CMP_LT, 400, 10), IfBattleCount(13, CMP_LT, 200, 10),
                                      IfRosterWord(Word::itemsDropped, CMP_LT, 200, 10), Otherwise(200)};
constexpr int kSpeakers20[] = {1, 21, 1, 2, 21, 1};
constexpr int kSpeakers290[] = {2, 13, 21, 13, 1, 2};
constexpr int kSpeakers360[] = {21, 13, 1, 2, 13};
// Pc13 leaves on frame 1 of 350 and is back on frame 80.
constexpr ScriptPortrait kPortraits[] = {{10, 10, 21},  {20, 11, 1},  {50, 0, 2},      {200, 10, 21},
                                         {210, 11, 1},  {240, 0, 2},  {270, 1, 13},    {350, 1, 0, 1},
                                         {350, 1, 13, 80}};
constexpr ScriptItem kItem848[] = {{ITEM_SET, 848}};

constexpr ScriptRow kRows[] = {
    Wait(0, 20).Branches(kByCounts),
    Line(10, 21).LineAt(20).Portraits(kPortraits),
    Lines(20, 70, kSpeakers20, kPortraits),
    EndWithoutFlags(80),
    Line(200, 21).LineAt(20).Portraits(kPortraits),
    Lines(210, 260, kSpeakers20, kPortraits),
    Line(270, 13).Portraits(kPortraits),
    // 280 moves on to 281, and 281 on to 290.
    Line(280, 21).Then(281),
    Line(281, 1).Then(290),
    Lines(290, 340, kSpeakers290),
    Line(350, 13).LineAt(140).Portraits(kPortraits),
    Lines(360, 400, kSpeakers360),
    ItemNotice(410, kItemGotFormat, 848),
    Finish(430).Items(kItem848),
};

}  // namespace

const EventScript CEvent1410::Script = {
    .constants = {.trigger = 1, .symbol = 5, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = storyshapes::kAlertAndJoin,
    .pictureCount = std::size(storyshapes::kAlertAndJoin),
    .closingPhases = {80, 430, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};

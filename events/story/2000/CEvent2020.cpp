// The first boss rush at its signpost: the story's bosses one after another in one battle. Won,
// it pays one more of item 316 and wakes the twelve rematches of the tree. A lost rush leaves
// the signpost armed.
#include "events/story/2000/Story2000.h"

namespace {

constexpr int kSpeakers10[] = {-1, 1, -1, 2, 1, 2, 1, 2, 1, 2};
constexpr int kSpeakers130[] = {2, 1};
constexpr int kSpeakers160[] = {1, 2, 1, 2, 1, 2};
constexpr ScriptPortrait kPortraits[] = {
    {20, 10, 1}, {40, 11, 2}, {120, 10, 1, 120}, {130, 11, 2}, {220, kAllSlots, 0, 20},
};
constexpr EventEnemy kFirstBoss[] = {{13, 9001, 1}};
constexpr ScriptItem kPrize[] = {{ITEM_GIVE, 316, 1}};
// The rematches of floors 1 to 20, from now on waiting on their floors.
constexpr FlagWrite kRematches[] = {
    {134, 1}, {327, 1}, {428, 1}, {521, 1}, {620, 1}, {730, 1},
    {1420, 1}, {1512, 1}, {1614, 1}, {1812, 1}, {2022, 1}, {2023, 1},
};

constexpr ScriptRow kRows[] = {
    Wait(0, 20),
    Lines(10, 100, kSpeakers10, kPortraits),
    Battle(110, 210, kFirstBoss).Kind(100),
    // The rush's bosses add nothing to the records.
    ResumeNoRecord(120).LineAt(120).Speaker(1).Portraits(kPortraits),
    Lines(130, 140, kSpeakers130, kPortraits),
    HookRow(150, rush::PrizeBehindFlash).Flashes(rush::kFlash).Bound(139),
    Lines(160, 210, kSpeakers160),
    HookRow(220, rush::ResultsNotice).Portraits(kPortraits).Bound(79),
    Finish(230).Items(kPrize).Writes(kRematches),
};

}  // namespace

const EventScript CEvent2020::Script = {
    .constants = {.trigger = 1, .symbol = 7, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = storyshapes::kAlertAndJoin,
    .pictureCount = std::size(storyshapes::kAlertAndJoin),
    .closingPhases = {230, -1, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};

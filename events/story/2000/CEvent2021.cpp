// The second boss rush at its signpost: the rematch forms one after another in one battle.
// Won, it pays one more of item 316; the seals it speaks of are the boulders that count the
// rematches.
#include "events/story/2000/Story2000.h"

namespace {

constexpr int kSpeakers10[] = {-1, 1, -1, 1, 4, 1, 2, 1, 2};
constexpr int kSpeakers120[] = {2, 1};
constexpr int kSpeakers160[] = {1, 2, 1, 2, 1, 2, 1};
constexpr ScriptPortrait kPortraits[] = {
    {20, 10, 1}, {50, 9, 4}, {70, 11, 2}, {110, 10, 1, 120}, {120, 11, 2}, {230, kAllSlots, 0, 20},
};
constexpr EventEnemy kFirstBoss[] = {{13, 9301, 1}};
constexpr ScriptItem kPrize[] = {{ITEM_GIVE, 316, 1}};

constexpr ScriptRow kRows[] = {
    Wait(0, 20),
    Lines(10, 90, kSpeakers10, kPortraits),
    Battle(100, 210, kFirstBoss).Kind(200),
    ResumeNoRecord(110).LineAt(120).Speaker(1).Portraits(kPortraits),
    Lines(120, 130, kSpeakers120, kPortraits),
    // The flash alone, a line in its last moments; then the prize without the wait.
    Line(140, 2).LineAt(132).Flashes(rush::kFlash),
    HookRow(150, rush::PrizeNotice).Bound(29),
    Lines(160, 220, kSpeakers160),
    HookRow(230, rush::ResultsNotice).Portraits(kPortraits).Bound(79),
    Finish(240).Items(kPrize),
};

}  // namespace

const EventScript CEvent2021::Script = {
    .constants = {.trigger = 1, .symbol = 7, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = storyshapes::kAlertAndJoin,
    .pictureCount = std::size(storyshapes::kAlertAndJoin),
    .closingPhases = {240, -1, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};

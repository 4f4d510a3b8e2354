// The rematch of the three orbs (9310, 9311, 9312), armed by the first boss rush: silent, and
// each orb's entry records 100.
#include "events/story/1800/Story1800.h"

namespace {

constexpr EventEnemy kOrbs[] = {{13, 9310, 1}, {15, 9311, 1}, {16, 9312, 1}};
constexpr int kOtherOrbs[] = {9311, 9312};

constexpr ScriptRow kRows[] = {
    Wait(0, 20),
    Battle(10, 210, kOrbs),
    ResumeRecord(20, 9310, 100).AlsoRecords(kOtherOrbs).EndsInside(),
};

}  // namespace

const EventScript CEvent1812::Script = {
    .constants = {.trigger = 1, .symbol = 7, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = storyshapes::kAlertAndJoin,
    .pictureCount = std::size(storyshapes::kAlertAndJoin),
    .closingPhases = {20, -1, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};

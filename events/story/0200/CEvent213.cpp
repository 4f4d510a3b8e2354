// Pc30 after the boss of 212; arms the hand-in 220 and floor 3's 313 and 315.
#include "events/story/0200/Story0200.h"

namespace {

// Seventeen speakers for Lines(10, 170).
constexpr int kSpeakers10[] = {1, 2, 30, 30, 1, 2, 30, 30, 2, 1, 30, 30, 2, 30, 1, 30, 30};
constexpr ScriptPortrait kPortraits10[] = {{10, 10, 1}, {20, 11, 2}, {30, 0, 30}};
// This is applied during the 60-frame wait at 180, between the long talk and the last two lines,
// which have no portrait table of their own.
constexpr ScriptPortrait kPortraits180[] = {{180, 0, 0, 1}};
constexpr int kSpeakers190[] = {2, 1};
// All three flags are written together at Finish(210): 220 on this floor, and 313 and 315 on floor
// 3.
constexpr FlagWrite kArms[] = {{220, 1}, {313, 1}, {315, 1}};

constexpr ScriptRow kRows[] = {
    Wait(0, 20),
    Lines(10, 170, kSpeakers10, kPortraits10),
    Wait(180, 60).Portraits(kPortraits180),
    Lines(190, 200, kSpeakers190),
    Finish(210).Writes(kArms),
};

}  // namespace

const EventScript CEvent213::Script = {
    .constants = {.trigger = 1, .symbol = 5, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = nullptr,
    .pictureCount = 0,
    .closingPhases = {210, -1, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};

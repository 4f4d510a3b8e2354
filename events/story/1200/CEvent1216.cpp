// A guardian of floor 12 (9120): Pc01 and Pc02 talk, fight it, and its defeat opens the boulder
// that waits for this flag.
#include "events/story/1200/Story1200.h"

namespace {

constexpr int kSpeakers20[] = {2, 1, 2, 1, 2, 1, 2, 1};
constexpr int kSpeakers120[] = {2, 1, 2};
constexpr ScriptPortrait kPortraits[] = {{10, 10, 1}, {20, 11, 2}, {110, 10, 1, 120}, {120, 11, 2}};
constexpr EventEnemy kGuardian[] = {{13, 9120, 1}};

constexpr ScriptRow kRows[] = {
    Wait(0, 20),
    Line(10, 1).LineAt(20).Portraits(kPortraits),
    Lines(20, 90, kSpeakers20, kPortraits),
    Battle(100, 210, kGuardian),
    Resume(110, 9120).LineAt(120).Speaker(1).Portraits(kPortraits),
    Lines(120, 140, kSpeakers120, kPortraits),
    Finish(150),
};

}  // namespace

const EventScript CEvent1216::Script = {
    .constants = {.trigger = 1, .symbol = 7, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = floor12::kBannerOnly,
    .pictureCount = std::size(floor12::kBannerOnly),
    .closingPhases = {150, -1, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};

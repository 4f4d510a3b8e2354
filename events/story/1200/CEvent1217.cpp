// The other guardian of floor 12 (9121), with the same shape as 1216: its defeat opens the
// second boulder.
#include "events/story/1200/Story1200.h"

namespace {

// One speaker for each phase from 20 to 50 in steps of ten, so four entries for Lines(20, 50).
constexpr int kSpeakers20[] = {2, 1, 2, 1};
// Four speakers again, for phases 80 to 110 after the battle.
constexpr int kSpeakers80[] = {1, 2, 1, 2};
constexpr ScriptPortrait kPortraits[] = {{10, 10, 1}, {20, 11, 2}, {70, 11, 2, 120}, {80, 10, 1}};
constexpr EventEnemy kGuardian[] = {{13, 9121, 1}};

// The battle row at 60 hands over to Resume at 70, which waits for 9121, the same number as in
// kGuardian.
constexpr ScriptRow kRows[] = {
    Wait(0, 20),
    Line(10, 1).LineAt(20).Portraits(kPortraits),
    Lines(20, 50, kSpeakers20, kPortraits),
    Battle(60, 210, kGuardian),
    Resume(70, 9121).LineAt(120).Speaker(2).Portraits(kPortraits),
    Lines(80, 110, kSpeakers80, kPortraits),
    Finish(120),
};

}  // namespace

// Finish at 120 is the only closing phase listed here.
const EventScript CEvent1217::Script = {
    .constants = {.trigger = 1, .symbol = 7, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = floor12::kBannerOnly,
    .pictureCount = std::size(floor12::kBannerOnly),
    .closingPhases = {120, -1, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};

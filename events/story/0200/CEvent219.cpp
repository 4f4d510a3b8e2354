// A talk of the party among themselves.
#include "events/story/0200/Story0200.h"

namespace {

constexpr int kSpeakers10[] = {2, 1, 2, 2};
constexpr ScriptPortrait kPortraits10[] = {{10, 11, 2}, {20, 10, 1}};
// Pc02 crosses to the other side, then Pc04 takes its place.
constexpr ScriptPortrait kPortraits50[] = {{50, 11, 0, 1}, {50, 0, 2, 1}};
// All three entries fall on phase 70. The last one carries 60, the same value as the row's
// LineAt(60).
constexpr ScriptPortrait kPortraits70[] = {{70, 0, 0, 1}, {70, 11, 2, 1}, {70, 0, 4, 60}};
// Eleven speakers for Lines(80, 180). Its portrait table has only one entry, at 90.
constexpr int kSpeakers80[] = {2, 3, 3, 2, 1, 2, 2, 4, 2, 1, 2};
constexpr ScriptPortrait kPortraits80[] = {{90, 1, 3}};

// Rows 50, 60 and 70 are single lines, so each can carry its own portrait changes. Rows 50 and 70
// both use LineAt(60).
constexpr ScriptRow kRows[] = {
    Wait(0, 20),
    Lines(10, 40, kSpeakers10, kPortraits10),
    Line(50, 1).LineAt(60).Portraits(kPortraits50),
    Line(60, 2),
    Line(70, 4).LineAt(60).Portraits(kPortraits70),
    Lines(80, 180, kSpeakers80, kPortraits80),
    Finish(190),
};

}  // namespace

const EventScript CEvent219::Script = {
    .constants = {.trigger = 1, .symbol = 0, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = nullptr,
    .pictureCount = 0,
    .closingPhases = {190, -1, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};

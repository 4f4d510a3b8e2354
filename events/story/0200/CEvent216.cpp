// Pc05 and Pc18 again, after floor 1's 122; arms floor 4's 410.
#include "events/story/0200/Story0200.h"

namespace {

// Twelve speakers, one for each phase of Lines(10, 120).
constexpr int kSpeakers10[] = {5, 1, 18, 18, 5, 1, 18, 18, 2, 18, 2, 18};
constexpr ScriptPortrait kPortraits10[] = {{10, 11, 5}, {20, 10, 1}, {30, 0, 18}, {90, 11, 2}};
constexpr ScriptPortrait kPortraits130[] = {{130, 0, 0, 1}};
constexpr FlagWrite kArms[] = {{410, 1}};

constexpr ScriptRow kRows[] = {
    Wait(0, 20),
    Lines(10, 120, kSpeakers10, kPortraits10),
    Line(130, 2).LineAt(60).Portraits(kPortraits130),
    Line(140, 1),
    Finish(150).Writes(kArms),
};

}  // namespace

const EventScript CEvent216::Script = {
    .constants = {.trigger = 1, .symbol = 5, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = nullptr,
    .pictureCount = 0,
    .closingPhases = {150, -1, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};

// The first quest: the party meets Pc06, who asks for help; arms 112 and the reminder 113.
#include "events/story/0100/Story0100.h"

namespace {

constexpr ScriptPortrait kPortraits10[] = {{10, 10, 1}};
// Phase 20 shows no line of its own: the last one stays in the box while Pc06 steps in.
constexpr ScriptPortrait kPortraits20[] = {{20, 0, 6, 20}};
constexpr int kSpeakers30[] = {2, 6, 1, 2, 6, 3, 1, 6, 6, 6, 1, 6, 2, 6, 2, 6, 1, 6, 3, 6, 6, 4, 2, 6, 1, 6, 2, 6};
constexpr ScriptPortrait kPortraits30[] = {{30, 11, 2},  {80, 10, 3},  {90, 11, 1},  {150, 10, 2},
                                           {210, 10, 3}, {240, 10, 4}, {250, 11, 2}, {270, 10, 1}};
constexpr FlagWrite kArms[] = {{112, 1}, {113, 1}};

constexpr ScriptRow kRows[] = {
    Wait(0, 20),
    Line(10, 1).Portraits(kPortraits10),
    Wait(20, 40).Portraits(kPortraits20).Then(21),
    Line(21, 6).LineAt(40).Then(30),
    Lines(30, 300, kSpeakers30, kPortraits30),
    Finish(310).Writes(kArms),
};

}  // namespace

const EventScript CEvent110::Script = {
    .constants = {.trigger = 1, .symbol = 5, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = nullptr,
    .pictureCount = 0,
    .closingPhases = {310, -1, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};

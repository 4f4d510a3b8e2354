// Arrival on floor 16: the party takes stock with Pc04, Pc44 and Pc42.
#include "events/story/1600/Story1600.h"

namespace {

// Twenty-two speakers, one per phase from 20 to 230 in steps of ten; the list breaks across two
// lines only for width.
constexpr int kSpeakers20[] = {2,  4, 44, 1, 4, 44, 2, 1,  44, 42, 1, 42, 2,
                               44, 42, 4, 1, 42, 2, 44, 1, 2};
// At phase 110 Pc42 takes slot 1, the slot Pc04 was given at phase 30.
constexpr ScriptPortrait kPortraits[] = {{10, 10, 1}, {20, 11, 2}, {30, 1, 4}, {40, 0, 44}, {110, 1, 42}};

constexpr ScriptRow kRows[] = {
    Wait(0, 20),
    Line(10, 1).LineAt(20).Portraits(kPortraits),
    Lines(20, 230, kSpeakers20, kPortraits),
    Finish(240),
};

}  // namespace

const EventScript CEvent1600::Script = {
    .constants = {.trigger = 1, .symbol = 0, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = storyshapes::kAlertOnly,
    .pictureCount = std::size(storyshapes::kAlertOnly),
    .closingPhases = {240, -1, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};

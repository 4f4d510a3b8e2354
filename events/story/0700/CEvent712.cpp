// Pc27 is found held by the carnivorous plant; she tells of its four roots, which arms the
// plant (718) and the roots of floors 7 and 8.
#include "events/story/0700/Story0700.h"

namespace {

constexpr int kSpeakers20[] = {2, 1, 1, 2};
constexpr int kSpeakers70[] = {1,  2, -1, 27, 1,  27, 27, 1, 27, 2,  1, 27, 1,
                               2, 27, 1,  27, 27, 2,  27, 27, 1, 2,  1, 27};
constexpr ScriptPortrait kPortraits[] = {{20, 11, 2}, {30, 10, 1}, {60, 0, 27, 40}};
constexpr FlagWrite kArms[] = {{718, 1}, {719, 1}, {720, 1}, {816, 1}, {817, 1}};

constexpr ScriptRow kRows[] = {
    Wait(0, 20),
    Line(10, 0),
    Lines(20, 50, kSpeakers20, kPortraits),
    Line(60, 27).LineAt(70).Portraits(kPortraits),
    Lines(70, 310, kSpeakers70),
    Finish(320).Writes(kArms),
};

}  // namespace

const EventScript CEvent712::Script = {
    .constants = {.trigger = 1, .symbol = 5, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = storyshapes::kAlertOnly,
    .pictureCount = std::size(storyshapes::kAlertOnly),
    .closingPhases = {320, -1, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};

// Pc38 greets the party, says why she came into the tree and goes on upward; arms floor 8's 818.
#include "events/story/0700/Story0700.h"

namespace {

constexpr int kSpeakers40[] = {1, 38, 2, 1, 38, 1, 38, 38, 2, 38, 1, 2, 1, 38};
constexpr int kSpeakers200[] = {1, 2};
// She leaves in 180, turns back for a last word on frame 60, and is gone again in 190.
constexpr ScriptPortrait kPortraits[] = {{20, 10, 1},     {30, 0, 38},     {31, 11, 2},
                                         {180, 0, 0, 1}, {180, 0, 38, 60}, {190, 0, 0, 1}};
constexpr FlagWrite kArms[] = {{818, 1}};

constexpr ScriptRow kRows[] = {
    Wait(0, 20),
    Line(10, 0),
    Line(20, 1).Portraits(kPortraits),
    Line(30, 38).Portraits(kPortraits).Then(31),
    Line(31, 2).Portraits(kPortraits).Then(40),
    Lines(40, 170, kSpeakers40),
    Line(180, 38).LineAt(60).Portraits(kPortraits),
    Line(190, 2).LineAt(60).Portraits(kPortraits),
    Lines(200, 210, kSpeakers200),
    Finish(220).Writes(kArms),
};

}  // namespace

const EventScript CEvent713::Script = {
    .constants = {.trigger = 1, .symbol = 5, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = storyshapes::kAlertOnly,
    .pictureCount = std::size(storyshapes::kAlertOnly),
    .closingPhases = {220, -1, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};

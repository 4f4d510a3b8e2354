// Pc55 is heard but never seen: the party listens, the voice falls silent, and the talk that
// follows leads on to floor 21 (2117).
#include "events/story/4800/Story4800.h"

namespace {

using namespace deepfloors;

constexpr int kSpeakers20[] = {55, 55, 28, 55, 28, 2, 28, 2, 8, 28, 55, 55};
constexpr int kSpeakers150[] = {2, 8, 28, 2, 2, 28, 2, 8, 28};
// Pc55's portrait leaves as the voice stops (phase 140).
constexpr ScriptPortrait kPortraits[] = {{10, 0, 55}, {40, 11, 28}, {70, 10, 2}, {100, 9, 8}, {140, 0, 0}};
constexpr FlagWrite kArms2117[] = {{2117, 1}};

constexpr ScriptRow kRows[] = {
    Wait(0, 20),
    LateLine(Line(10, 55), 61).Portraits(kPortraits),
    Lines(20, 130, kSpeakers20, kPortraits),
    // The last line stays in the box through the silence.
    Wait(140, 90).Portraits(kPortraits),
    Lines(150, 230, kSpeakers150),
    Finish(240).Writes(kArms2117),
};

}  // namespace

const EventScript CEvent4813::Script = {
    .constants = {.trigger = 1, .symbol = 5, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = storyshapes::kAlertOnly,
    .pictureCount = std::size(storyshapes::kAlertOnly),
    .closingPhases = {240, -1, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};

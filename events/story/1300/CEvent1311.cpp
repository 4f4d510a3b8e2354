// The barrier: Pc45 speaks from behind it, unseen, and asks for the four sutra scrolls; the
// scene arms her joining (1313) beyond the boulder that waits for them.
#include "events/story/1300/Story1300.h"

namespace {

// Phase 40 is a voice nobody can place yet; Pc45 speaks without a portrait.
constexpr int kSpeakers20[] = {2, 1, 0, 2, 1, 45, 1, 45, 2, 45, 1, 45, 2, 1, 45, 2, 45, 1, 2};
constexpr ScriptPortrait kPortraits[] = {{10, 10, 1}, {20, 11, 2}};
constexpr FlagWrite kArms[] = {{1313, 1}};

constexpr ScriptRow kRows[] = {
    Wait(0, 20),
    Line(10, 1).LineAt(20).Portraits(kPortraits),
    Lines(20, 200, kSpeakers20, kPortraits),
    Finish(210).Writes(kArms),
};

}  // namespace

const EventScript CEvent1311::Script = {
    .constants = {.trigger = 1, .symbol = 5, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = storyshapes::kAlertAndJoin,
    .pictureCount = std::size(storyshapes::kAlertAndJoin),
    .closingPhases = {210, -1, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};

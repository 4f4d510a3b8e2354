// The burned field: Pc36 and Pc37 among the scorched monsters. Whichever of this scene and
// floor 10's 1018 ends last, with 1020 done as well, arms the sighting on floor 12 (1210).
#include "events/story/1100/Story1100.h"

namespace {

constexpr int kSpeakers20[] = {2, -1, 2, 1, 2, 36, 2, 37, 2, 2, 36, 37, 36, 37, 1, 36, 37, 1};
constexpr ScriptPortrait kPortraits[] = {{10, 10, 1}, {20, 11, 2}, {70, 0, 36}, {90, 1, 37}};
constexpr ScriptBranch kSightingReady[] = {
    IfFlag(1018, CMP_EQ, 2, 0),
    IfFlag(1020, CMP_EQ, 2, 0),
    IfFlag(1112, CMP_EQ, 2, 0),
};
constexpr FlagWrite kArmsSighting[] = {{1210, 1}};

constexpr ScriptRow kRows[] = {
    Wait(0, 20),
    Line(10, 1).LineAt(20).Portraits(kPortraits),
    Lines(20, 190, kSpeakers20, kPortraits),
    Finish(200).WritesWhen(kSightingReady, kArmsSighting),
};

}  // namespace

const EventScript CEvent1112::Script = {
    .constants = {.trigger = 1, .symbol = 5, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = floor11::kAlertAndBanner,
    .pictureCount = std::size(floor11::kAlertAndBanner),
    .closingPhases = {200, -1, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};

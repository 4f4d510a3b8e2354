// Pc32 asks the party for three of item 219; what she says in the middle depends on whether the
// party has ever had one, not on the count held now. Arms the hand-over, 812.
#include "events/story/0800/Story0800.h"

namespace {

constexpr int kSpeakers20[] = {2, 1};
constexpr int kSpeakers40[] = {32, 32, 2, 1, 32, 2, 1, 1, 32, 2, 32, 32, 1, 32, 1, 32};
constexpr ScriptBranch kBySeenBefore[] = {IfItemObtained(219, CMP_GE, 1, 210), Otherwise(250)};
constexpr int kSpeakers300[] = {32, 2, 32, 1, 32, 2, 32};
constexpr ScriptPortrait kPortraits[] = {{10, 0, 32}, {20, 11, 2}, {30, 10, 1}};
constexpr FlagWrite kArms[] = {{812, 1}};

constexpr ScriptRow kRows[] = {
    Wait(0, 20),
    Line(10, 32).LineAt(30).Portraits(kPortraits),
    Lines(20, 30, kSpeakers20, kPortraits),
    Lines(40, 190, kSpeakers40),
    Line(200, 32).Branches(kBySeenBefore),
    Line(210, 2),
    Line(220, 32).Then(300),
    Line(250, 2),
    Line(260, 32).Then(300),
    Lines(300, 360, kSpeakers300),
    Finish(370).Writes(kArms),
};

}  // namespace

const EventScript CEvent810::Script = {
    .constants = {.trigger = 1, .symbol = 5, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = storyshapes::kAlertOnly,
    .pictureCount = std::size(storyshapes::kAlertOnly),
    .closingPhases = {370, -1, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};

// Pc12 senses something on the path; only after 200 battles in the front row does she know it
// for a hidden circle, and that visit arms floor 8's 811. Until then the event stays armed.
#include "events/story/0700/Story0700.h"

namespace {

constexpr ScriptBranch kByBattles[] = {IfBattleCount(12, CMP_GE, 200, 200), Otherwise(10)};
constexpr int kSpeakers20[] = {1, 12, 12, 2};
constexpr int kSpeakers210[] = {12, 1, 12, 2, 1, 12, 1};
constexpr ScriptPortrait kPortraits[] = {{10, 1, 12},  {20, 10, 1},  {50, 11, 2},
                                         {200, 1, 12}, {220, 10, 1}, {240, 11, 2}};
constexpr FlagWrite kArms[] = {{811, 1}};

constexpr ScriptRow kRows[] = {
    Wait(0, 20).Branches(kByBattles),
    Line(10, 12).LineAt(20).Portraits(kPortraits),
    Lines(20, 50, kSpeakers20, kPortraits),
    EndWithoutFlags(60),
    Line(200, 12).LineAt(20).Portraits(kPortraits),
    Lines(210, 270, kSpeakers210, kPortraits),
    Finish(280).Writes(kArms),
};

}  // namespace

const EventScript CEvent711::Script = {
    .constants = {.trigger = 1, .symbol = 5, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = storyshapes::kAlertOnly,
    .pictureCount = std::size(storyshapes::kAlertOnly),
    .closingPhases = {60, 280, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};

// Pc12 stops the party at a spot; after 200 front-row battles she knows it for Pc35's ward and
// that visit arms floor 9's 914. Until then the short version plays and the event stays armed.
#include "events/story/0800/Story0800.h"

namespace {

constexpr ScriptBranch kByBattles[] = {IfBattleCount(12, CMP_GE, 200, 200), Otherwise(10)};
constexpr int kSpeakers20[] = {1, 12, 12, 2};
constexpr int kSpeakers210[] = {12, 1, 12, 2, 1, 2, 1, 2};
constexpr ScriptPortrait kPortraits[] = {{10, 1, 12},  {20, 10, 1},  {50, 11, 2},
                                         {200, 1, 12}, {220, 10, 1}, {240, 11, 2}};
constexpr FlagWrite kArms[] = {{914, 1}};

constexpr ScriptRow kRows[] = {
    Wait(0, 20).Branches(kByBattles),
    Line(10, 12).LineAt(20).Portraits(kPortraits),
    Lines(20, 50, kSpeakers20, kPortraits),
    EndWithoutFlags(60),
    Line(200, 12).LineAt(20).Portraits(kPortraits),
    Lines(210, 280, kSpeakers210, kPortraits),
    Finish(290).Writes(kArms),
};

}  // namespace

const EventScript CEvent811::Script = {
    .constants = {.trigger = 1, .symbol = 5, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = storyshapes::kAlertOnly,
    .pictureCount = std::size(storyshapes::kAlertOnly),
    .closingPhases = {60, 290, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};

// The plant blocker that gives way once floor 3's 318 is done.
#include "events/story/0800/Story0800.h"

namespace {

// Eight speakers for phases 110 to 180; the -1 falls on phase 160.
constexpr int kSpeakers110[] = {6, 10, 1, 10, 6, -1, 1, 10};
constexpr ScriptPortrait kPortraits[] = {{10, 11, 1}, {20, 10, 6}, {100, 11, 1}, {110, 10, 6}, {120, 9, 10}};

// Unless kPlantGivesWay<318> sends the wait elsewhere, phases 10 to 30 play the refusal and end at
// 30 with no flags written; the road that gives way runs from 100 and finishes at 190.
constexpr ScriptRow kRows[] = {
    Wait(0, 20).Branches(storyshapes::kPlantGivesWay<318>),
    Line(10, 1).LineAt(20).Portraits(kPortraits),
    Line(20, 6).Portraits(kPortraits),
    EndWithoutFlags(30),
    Line(100, 1).LineAt(20).Portraits(kPortraits),
    Lines(110, 180, kSpeakers110, kPortraits),
    Finish(190),
};

}  // namespace

// Both ends, 30 and 190, are closing phases, one for each road.
const EventScript CEvent820::Script = {
    .constants = storyshapes::kPlantBlocker,
    .frame = FRAME_LABYRINTH,
    .pictures = storyshapes::kAlertOnly,
    .pictureCount = std::size(storyshapes::kAlertOnly),
    .closingPhases = {30, 190, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};

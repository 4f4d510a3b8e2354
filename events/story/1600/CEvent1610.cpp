// The first battle of the rift chain, after the story's end: a creature of a spatial rift
// (9341), recorded as 100; Pc44 points the party on to floor 17 (1710).
#include "events/story/1600/Story1600.h"

namespace {

constexpr int kSpeakers20[] = {1, 2, 1, 44, 2, 44, 1, 44, 2, 1, 44, 2};
constexpr int kSpeakers160[] = {1, 44, 2, 44, 1, 2, 44, 1, 44, 2, 1};
constexpr ScriptPortrait kPortraits[] = {{10, 11, 2}, {20, 10, 1}, {50, 0, 44}, {150, 11, 2, 120}, {160, 10, 1},
                                         {170, 0, 44}};
constexpr EventEnemy kRiftCreature[] = {{13, 9341, 1}};
constexpr FlagWrite kArms[] = {{1710, 1}};

constexpr ScriptRow kRows[] = {
    Wait(0, 20),
    Line(10, 2).LineAt(20).Portraits(kPortraits),
    Lines(20, 130, kSpeakers20, kPortraits),
    Battle(140, 230, kRiftCreature),
    ResumeRecord(150, 9341, 100).LineAt(120).Speaker(2).Portraits(kPortraits),
    Lines(160, 260, kSpeakers160, kPortraits),
    Finish(270).Writes(kArms),
};

}  // namespace

const EventScript CEvent1610::Script = {
    .constants = {.trigger = 1, .symbol = 7, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = storyshapes::kAlertAndJoin,
    .pictureCount = std::size(storyshapes::kAlertAndJoin),
    .closingPhases = {270, -1, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};

// The rift chain on floor 17: another creature of the rift (9342), recorded as 100; the end arms
// the last battle of the chain on floor 18 (1811).
#include "events/story/1700/Story1700.h"

namespace {

constexpr int kSpeakers20[] = {1, 1, 2};
constexpr int kSpeakers70[] = {44, 1, 2, 44, 1, 44, 1, 2, 1, 2};
constexpr ScriptPortrait kPortraits[] = {{10, 0, 44}, {20, 10, 1}, {40, 11, 2}, {60, 10, 1, 120}, {70, 0, 44},
                                         {90, 11, 2}};
constexpr EventEnemy kRiftCreature[] = {{13, 9342, 1}};
constexpr FlagWrite kArms[] = {{1811, 1}};

constexpr ScriptRow kRows[] = {
    Wait(0, 20),
    Line(10, 44).LineAt(20).Portraits(kPortraits),
    Lines(20, 40, kSpeakers20, kPortraits),
    Battle(50, 230, kRiftCreature),
    ResumeRecord(60, 9342, 100).LineAt(120).Speaker(1).Portraits(kPortraits),
    Lines(70, 160, kSpeakers70, kPortraits),
    Finish(170).Writes(kArms),
};

}  // namespace

const EventScript CEvent1710::Script = {
    .constants = {.trigger = 1, .symbol = 7, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = storyshapes::kAlertAndJoin,
    .pictureCount = std::size(storyshapes::kAlertAndJoin),
    .closingPhases = {170, -1, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};

// The rift chain's last battle (9343), recorded as 100; the win dissolves the rift that blocks
// floor 16's passage (1611).
#include "events/story/1800/Story1800.h"

namespace {

// Seven speakers for phases 20 to 80; kSpeakers120 gives five for phases 120 to 160.
constexpr int kSpeakers20[] = {1, 44, 1, 44, 1, 2, 1};
constexpr int kSpeakers120[] = {44, 2, 1, 44, 1};
// After the battle, portrait 1 is back in slot 10 on frame 120 of phase 100, when the Resume line
// starts; Pc44 and portrait 2 follow at phases 110 and 130.
constexpr ScriptPortrait kPortraits[] = {{10, 0, 44},  {20, 10, 1},  {70, 11, 2}, {100, 10, 1, 120},
                                         {110, 0, 44}, {130, 11, 2}};
constexpr EventEnemy kRiftCreature[] = {{13, 9343, 1}};
// Writing 2 to flag 1611 is what makes that rift vanish: 1611 keeps blocking its cell until its
// flag is 2.
constexpr FlagWrite kFreesTheRift[] = {{1611, 2}};

constexpr ScriptRow kRows[] = {
    Wait(0, 20),
    Line(10, 44).LineAt(20).Portraits(kPortraits),
    Lines(20, 80, kSpeakers20, kPortraits),
    Battle(90, 230, kRiftCreature),
    ResumeRecord(100, 9343, 100).LineAt(120).Speaker(1).Portraits(kPortraits),
    Line(110, 44).Portraits(kPortraits),
    Lines(120, 160, kSpeakers120, kPortraits),
    Finish(170).Writes(kFreesTheRift),
};

}  // namespace

const EventScript CEvent1811::Script = {
    .constants = {.trigger = 1, .symbol = 7, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = storyshapes::kAlertAndJoin,
    .pictureCount = std::size(storyshapes::kAlertAndJoin),
    .closingPhases = {170, -1, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};

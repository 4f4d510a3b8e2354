// Pc49, who has searched the deep floors alone, meets the party on floor 47 and joins it; her
// joining opens floor 47's boulder (param 4701).
#include "events/story/4800/Story4800.h"

namespace {

using namespace deepfloors;

constexpr int kSpeakers20[] = {1, 2, 1, 0, 1, 2, 1, 2, 1, 21, 21, 2};
constexpr int kSpeakers150[] = {49, 21, 21, 49, 2,  1,  49, 1,  50, 49, 49, 1, 49, 49, 45, 49, 13, 13, 49,
                                13, 49, 21, 21, 45, 49, 45, 49, 45, 49, 1,  45, 49, 1, 13, 1,  13, 21};
constexpr ScriptPortrait kPortraits[] = {{20, 10, 1},   {30, 11, 2},   {110, 9, 21},  {140, 0, 49}, {230, 11, 50},
                                         {290, 11, 45}, {310, 10, 13}, {440, 9, 1},   {510, 11, 21}};

constexpr ScriptRow kRows[] = {
    Wait(0, 20),
    // A voice before anyone is seen.
    LateLine(Line(10, 0), 41),
    Lines(20, 130, kSpeakers20, kPortraits),
    LateLine(Line(140, 49), 41).Portraits(kPortraits),
    Lines(150, 510, kSpeakers150, kPortraits),
    Banner(520, 49),
    Finish(540).Recruit(49),
};

}  // namespace

const EventScript CEvent4816::Script = {
    .constants = {.trigger = 1, .symbol = 5, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = storyshapes::kAlertAndJoin,
    .pictureCount = std::size(storyshapes::kAlertAndJoin),
    .closingPhases = {540, -1, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};

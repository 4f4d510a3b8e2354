// The marks of a fight: whichever of Pc38 and Pc39 is with the party reads them, and the scene
// arms the meeting with the other (1214).
#include "events/story/1200/Story1200.h"

namespace {

constexpr ScriptBranch kByPc38[] = {IfRecruited(38, CMP_GE, 1, 10), Otherwise(200)};
constexpr int kSpeakers20[] = {38, 32, 2, 1};
constexpr int kSpeakers210[] = {39, 32, 2, 1};
constexpr ScriptPortrait kPortraits[] = {
    {10, 10, 1},  {20, 10, 38},  {30, 1, 32},  {40, 0, 2},
    {200, 11, 1}, {210, 10, 39}, {220, 1, 32}, {230, 0, 2},
};
constexpr FlagWrite kArmsMeeting[] = {{1214, 1}};

constexpr ScriptRow kRows[] = {
    Wait(0, 20).Branches(kByPc38),
    Line(10, 1).LineAt(20).Portraits(kPortraits),
    Lines(20, 50, kSpeakers20, kPortraits),
    Finish(60).Writes(kArmsMeeting),
    Line(200, 1).LineAt(20).Portraits(kPortraits),
    Lines(210, 240, kSpeakers210, kPortraits),
    Finish(250).Writes(kArmsMeeting),
};

}  // namespace

const EventScript CEvent1213::Script = {
    .constants = {.trigger = 1, .symbol = 5, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = floor12::kBannerOnly,
    .pictureCount = std::size(floor12::kBannerOnly),
    .closingPhases = {60, 250, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};

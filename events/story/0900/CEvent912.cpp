// The party meets Pc45 alone. Met first, Pc45 explains who its partner Pc46 is; met after Pc46
// (915 done), it hears that the party already knows. Both roads end in the same talk.
#include "events/story/0900/Story0900.h"

namespace {

constexpr int kSpeakers10[] = {0, 1, 45, 45, 2, 45, 45, 3, 2, 1, 45, 1, 4, 1, 4, 2};
// Until 915 is done the partner is still unknown (300).
constexpr ScriptBranch kByPartner[] = {IfFlag(915, CMP_GE, 2, 200)};
constexpr int kSpeakers200[] = {1, 45};
constexpr int kSpeakers300[] = {11, 45, 11, 2, 11, 1};
constexpr int kSpeakers400[] = {45, 1, 2, 45, 3, 2, 3, 1, 45, 2, 2, 3, 45, 45, 4, 45, 2, 1, 45, 2};
constexpr int kSpeakers610[] = {4, 2};
// Pc45 leaves on frame 1 of 600, before Pc01 speaks.
constexpr ScriptPortrait kPortraits[] = {{20, 10, 1},  {30, 0, 45},  {50, 11, 2},  {80, 9, 3},  {130, 9, 4},
                                         {300, 9, 11}, {440, 9, 3},  {540, 9, 4},  {600, 0, 0}};

constexpr ScriptRow kRows[] = {
    Wait(0, 20),
    Lines(10, 160, kSpeakers10, kPortraits),
    Line(170, 45).Branches(kByPartner).Then(300),
    Lines(200, 210, kSpeakers200).Then(400),
    Lines(300, 350, kSpeakers300, kPortraits).Then(400),
    Lines(400, 590, kSpeakers400, kPortraits),
    Line(600, 1).LineAt(60).Portraits(kPortraits),
    Lines(610, 620, kSpeakers610),
    Finish(630),
};

}  // namespace

const EventScript CEvent912::Script = {
    .constants = {.trigger = 1, .symbol = 5, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = storyshapes::kAlertOnly,
    .pictureCount = std::size(storyshapes::kAlertOnly),
    .closingPhases = {630, -1, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};

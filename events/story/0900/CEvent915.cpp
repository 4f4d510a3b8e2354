// The party meets Pc46 alone, beside Pc11. Met first, Pc46 speaks of its partner Pc45; met after
// Pc45 (912 done), it hears that the party already knows. Both roads end in the same talk.
#include "events/story/0900/Story0900.h"

namespace {

constexpr int kSpeakers20[] = {2, 1, 11, 46, 11, 46, 11, 46, 11, 46, 46, 11, 46, 2};
// Until 912 is done the partner is still unknown (300).
constexpr ScriptBranch kByPartner[] = {IfFlag(912, CMP_GE, 2, 200)};
constexpr int kSpeakers200[] = {1, 46};
constexpr int kSpeakers300[] = {1, 46, 1};
constexpr int kSpeakers400[] = {2, 46, 46, 1, 46, 11, 46, 11, 2, 11, 46, 1, 2};
constexpr int kSpeakers540[] = {1, 2, 11};
// Pc46 leaves on frame 1 of 530, before Pc11 speaks.
constexpr ScriptPortrait kPortraits[] = {{10, 10, 1}, {20, 11, 2}, {40, 9, 11}, {50, 0, 46}, {530, 0, 0}};

constexpr ScriptRow kRows[] = {
    Wait(0, 20),
    Line(10, 1).LineAt(20).Portraits(kPortraits),
    Lines(20, 150, kSpeakers20, kPortraits),
    Line(160, 46).Branches(kByPartner).Then(300),
    Lines(200, 210, kSpeakers200).Then(400),
    Lines(300, 320, kSpeakers300).Then(400),
    Lines(400, 520, kSpeakers400),
    Line(530, 11).LineAt(60).Portraits(kPortraits),
    Lines(540, 560, kSpeakers540),
    Finish(570),
};

}  // namespace

const EventScript CEvent915::Script = {
    .constants = {.trigger = 1, .symbol = 5, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = storyshapes::kAlertOnly,
    .pictureCount = std::size(storyshapes::kAlertOnly),
    .closingPhases = {570, -1, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};

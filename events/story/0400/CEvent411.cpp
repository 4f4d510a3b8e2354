// Pc18 joins once the party has beaten thirty kinds of enemy; until then a reminder repeats
// and the event stays armed.
#include "events/story/0400/Story0400.h"

namespace {

constexpr EventPicture kPictures[] = {
    {0, "img1/Event/Alert.png"},
    {1, "img1/Event/Join1.png"},
    {2, "img1/Event/Join2.png"},
};

// With 30 or more kinds beaten, counted over enemy numbers 0 to 9999, the script goes to 200 and
// the join. Below that it plays the reminder at 10, which ends at 30 without flags. This is the
// reverse of 410's test of fewer than 30.
constexpr ScriptBranch kEnoughKinds[] = {IfDefeatedKinds(0, 9999, CMP_GE, 30, 200), Otherwise(10)};
// Two lines, at phases 10 and 20.
constexpr int kSpeakers10[] = {18, 1};
constexpr ScriptPortrait kPortraits10[] = {{10, 0, 18}, {20, 11, 1}};
// Nineteen speakers for phases 200 … 380.
constexpr int kSpeakers200[] = {1, 18, 2, 18, 18, 18, 4, 4, 3, 3, 18, 18, 18, 2, 1, 1, 2, 18, 18};
constexpr ScriptPortrait kPortraits200[] = {{200, 10, 1}, {210, 0, 18}, {220, 11, 2},
                                            {260, 10, 4}, {280, 10, 3}, {340, 10, 1}};

constexpr ScriptRow kRows[] = {
    Wait(0, 20).Branches(kEnoughKinds),
    Lines(10, 20, kSpeakers10, kPortraits10),
    EndWithoutFlags(30),
    Lines(200, 380, kSpeakers200, kPortraits200),
    Banner(390, 18),
    Finish(410).Recruit(18),
};

}  // namespace

const EventScript CEvent411::Script = {
    .constants = {.trigger = 1, .symbol = 5, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = kPictures,
    .pictureCount = std::size(kPictures),
    .closingPhases = {30, 410, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};

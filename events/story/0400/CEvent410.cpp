// Pc18 asks how many kinds of enemy the party has beaten, answers by the count, and arms the
// second stage 411 on the same cell either way.
#include "events/story/0400/Story0400.h"

namespace {

constexpr EventPicture kPictures[] = {
    {0, "img1/Event/Alert.png"},
};

// Line 61 is squeezed in after 60.
constexpr int kSpeakers10[] = {18, 1, 2, 18, 18, 2};
constexpr int kSpeakers70[] = {18, 18, 18, 18, 2, 18, 18, 18, 1, 18, 18, 2, 1};
constexpr ScriptPortrait kPortraits10[] = {{10, 0, 18}, {20, 10, 1}, {30, 11, 2}};
// Kinds, not defeats: every enemy number with a count above 0 counts once.
constexpr int kKinds = 9999;
constexpr ScriptBranch kAnswerByKinds[] = {
    IfDefeatedKinds(0, kKinds, CMP_LE, 9, 200),  IfDefeatedKinds(0, kKinds, CMP_LE, 16, 201),
    IfDefeatedKinds(0, kKinds, CMP_LE, 24, 202), IfDefeatedKinds(0, kKinds, CMP_LE, 29, 203),
    Otherwise(204),
};
constexpr ScriptPortrait kPortraits200[] = {{200, 1, 4}, {201, 1, 4}, {202, 1, 4}, {203, 1, 4}, {204, 1, 4}};
constexpr ScriptBranch kEnoughKinds[] = {IfDefeatedKinds(0, kKinds, CMP_LT, 30, 300), Otherwise(220)};
constexpr int kSpeakers300[] = {18, 1};
constexpr FlagWrite kArms[] = {{411, 1}};

constexpr ScriptRow kRows[] = {
    Wait(0, 20),
    Lines(10, 60, kSpeakers10, kPortraits10).Then(61),
    Line(61, 18).Then(70),
    Lines(70, 190, kSpeakers70).Branches(kAnswerByKinds),
    Line(200, 4).Portraits(kPortraits200).Then(210),
    Line(201, 4).Portraits(kPortraits200).Then(210),
    Line(202, 4).Portraits(kPortraits200).Then(210),
    Line(203, 4).Portraits(kPortraits200).Then(210),
    Line(204, 4).Portraits(kPortraits200).Then(210),
    Wait(210, 1).Branches(kEnoughKinds),
    Line(220, 18),
    Finish(230).Writes(kArms),
    Lines(300, 310, kSpeakers300).Then(320),
    Finish(320).Writes(kArms),
};

}  // namespace

const EventScript CEvent410::Script = {
    .constants = {.trigger = 1, .symbol = 5, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = kPictures,
    .pictureCount = std::size(kPictures),
    .closingPhases = {230, 320, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};

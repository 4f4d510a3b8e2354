// Pc31's talk; arms floor 4's 413. Its lines squeeze in 11 after 10 and 151..157 after 150.
#include "events/story/0300/Story0300.h"

namespace {

constexpr EventPicture kPictures[] = {
    {0, "img1/Event/Alert.png"},
};

// Fourteen speakers for Lines(20, 150). Phase 11 and phases 151 to 157 are separate Line rows.
constexpr int kSpeakers20[] = {2, 3, 4, 31, 2, 31, 1, 31, 2, 31, 31, 1, 31, 2};
constexpr int kSpeakers160[] = {1, 31, 1, 2, 31, 2, 31};
// One table serves every row and is keyed by phase, so it holds entries for 11 and 151 as well as
// for the steps of ten.
constexpr ScriptPortrait kPortraits[] = {{11, 11, 1}, {20, 10, 2}, {30, 11, 3},  {40, 10, 4}, {50, 0, 31},
                                         {60, 11, 2}, {80, 10, 1}, {151, 10, 4}, {160, 10, 1}};
constexpr FlagWrite kArms[] = {{413, 1}};

// Then sends each row to its next phase by hand: 10 goes to 11, 150 to 151, and 157 back onto the
// steps of ten at 160.
constexpr ScriptRow kRows[] = {
    Wait(0, 20),
    Line(10, 0).Then(11),
    Line(11, 1).Portraits(kPortraits).Then(20),
    Lines(20, 150, kSpeakers20, kPortraits).Then(151),
    Line(151, 4).Portraits(kPortraits).Then(152),
    Line(152, 31).Then(153),
    Line(153, 4).Then(154),
    Line(154, 31).Then(155),
    Line(155, 4).Then(156),
    Line(156, 2).Then(157),
    Line(157, 4).Then(160),
    Lines(160, 220, kSpeakers160, kPortraits),
    Finish(230).Writes(kArms),
};

}  // namespace

const EventScript CEvent313::Script = {
    .constants = {.trigger = 1, .symbol = 5, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = kPictures,
    .pictureCount = std::size(kPictures),
    .closingPhases = {230, -1, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};

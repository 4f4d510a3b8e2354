// Pc25's first meeting; arms the recruit test 422 on the same cell and floor 5's 511, and marks
// floor 5's 517 done.
#include "events/story/0400/Story0400.h"

namespace {

constexpr EventPicture kPictures[] = {
    {0, "img1/Event/Alert.png"},
};

// Six speakers for phases 10 … 60.
constexpr int kSpeakers10[] = {1, 2, 1, 2, 2, 1};
// Shared by the rows from 10 to 70; Pc25's portrait enters at 70 with Pc25's first line.
constexpr ScriptPortrait kPortraits[] = {{10, 10, 1}, {20, 11, 2}, {70, 0, 25}};
// Three speakers for 80 … 100; the row's Then(120) skips phase 110, which has no row.
constexpr int kSpeakers80[] = {25, 2, 1};
// Ten speakers for phases 120 … 210.
constexpr int kSpeakers120[] = {1, 2, 25, 25, 1, 25, 25, 1, 2, 25};
// Sixteen speakers for phases 230 … 380.
constexpr int kSpeakers230[] = {25, 2, 1, 25, 25, 2, 2, 1, 1, 25, 25, 1, 25, 2, 1, 25};
// Written together at Finish(390): 422 and 511 get 1 and 517 gets 2, while 422 later waits for 511
// to reach 2.
constexpr FlagWrite kEnd[] = {{422, 1}, {511, 1}, {517, 2}};

constexpr ScriptRow kRows[] = {
    Wait(0, 20),
    Lines(10, 60, kSpeakers10, kPortraits),
    Line(70, 25).LineAt(40).Portraits(kPortraits),
    Lines(80, 100, kSpeakers80).Then(120),
    Lines(120, 210, kSpeakers120),
    Line(220, 25).Then(221),
    Line(221, 2).Then(230),
    Lines(230, 380, kSpeakers230),
    Finish(390).Writes(kEnd),
};

}  // namespace

const EventScript CEvent421::Script = {
    .constants = {.trigger = 1, .symbol = 5, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = kPictures,
    .pictureCount = std::size(kPictures),
    .closingPhases = {390, -1, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};

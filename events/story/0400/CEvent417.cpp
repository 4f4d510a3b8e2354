// Pc33's talk.
#include "events/story/0400/Story0400.h"

namespace {

constexpr EventPicture kPictures[] = {
    {0, "img1/Event/Alert.png"},
};

// Seventeen speakers for phases 10 … 170. The first, at phase 10, is 0 and has no portrait entry.
constexpr int kSpeakers10[] = {0, 2, 1, 33, 2, 1, 33, 2, 1, 33, 33, 2, 33, 1, 33, 2, 33};
// Portraits start at phase 20, after the opening line of speaker 0.
constexpr ScriptPortrait kPortraits10[] = {{20, 11, 2}, {30, 10, 1}, {40, 0, 33}};
constexpr ScriptPortrait kPortraits180[] = {{180, 0, 0, 1}};
// Pc03 and Pc04 step in on the left, the second a moment later.
constexpr ScriptPortrait kPortraits200[] = {{200, 0, 3, 1}, {200, 1, 4, 8}};

constexpr ScriptRow kRows[] = {
    Wait(0, 20),
    Lines(10, 170, kSpeakers10, kPortraits10),
    Line(180, 2).LineAt(100).Portraits(kPortraits180),
    Line(190, 1),
    Line(200, 4).Portraits(kPortraits200).Bound(15),
    Finish(210),
};

}  // namespace

// The only closing phase is 210, and Finish writes no flags.
const EventScript CEvent417::Script = {
    .constants = {.trigger = 1, .symbol = 5, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = kPictures,
    .pictureCount = std::size(kPictures),
    .closingPhases = {210, -1, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};

// A crater of fused black sand, the trace of a tremendous blast; it arms floor 11's 1112.
#include "events/story/1000/Story1000.h"

namespace {

constexpr EventPicture kPictures[] = {
    {0, "img1/Event/Alert.png"},  // loaded and never drawn
    {1, "img1/Event/Join1.png"},  // loaded and never drawn
    {2, "img1/Event/Join2.png"},  // loaded and never drawn
};

// -1: the narration in the untinted box.
constexpr int kSpeakers20[] = {2, 1, -1, 2, 1, 2, 1, 2};
constexpr ScriptPortrait kPortraits[] = {{10, 11, 2}, {30, 10, 1}};
constexpr FlagWrite kArmsFloor11[] = {{1112, 1}};

constexpr ScriptRow kRows[] = {
    Wait(0, 20),
    Line(10, 2).LineAt(20).Portraits(kPortraits),
    Lines(20, 90, kSpeakers20, kPortraits),
    Finish(100).Writes(kArmsFloor11),
};

}  // namespace

const EventScript CEvent1020::Script = {
    .constants = {.trigger = 1, .symbol = 5, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = kPictures,
    .pictureCount = std::size(kPictures),
    .closingPhases = {100, -1, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};

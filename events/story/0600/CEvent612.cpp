// The party meets Pc34, who wants item 29; arms 616 on the same cell.
#include "events/story/0600/Story0600.h"

namespace {

constexpr EventPicture kPictures[] = {
    {0, "img1/Event/Alert.png"},  // never drawn
};

constexpr int kSpeakers[] = {34, 1, 2, 2, 1, 34, 2, 1, 34};
constexpr ScriptPortrait kPortraits[] = {{10, 0, 34}, {20, 10, 1}, {30, 11, 2}};
constexpr FlagWrite kArms616[] = {{616, 1}};

constexpr ScriptRow kRows[] = {
    Wait(0, 20),
    Lines(10, 90, kSpeakers, kPortraits),
    Finish(100).Writes(kArms616),
};

}  // namespace

const EventScript CEvent612::Script = {
    .constants = {.trigger = 1, .symbol = 5, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = kPictures,
    .pictureCount = std::size(kPictures),
    .closingPhases = {100, -1, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};

// Pc34's talk; arms 321 on the same cell.
#include "events/story/0300/Story0300.h"

namespace {

constexpr EventPicture kPictures[] = {
    {0, "img1/Event/Alert.png"},
};

// Fifteen speakers, one for each phase of Lines(10, 150).
constexpr int kSpeakers10[] = {34, 1, 2, 34, 2, 1, 34, 1, 34, 34, 1, 2, 34, 2, 1};
constexpr ScriptPortrait kPortraits10[] = {{10, 0, 34}, {20, 11, 1}, {30, 10, 2}};
constexpr FlagWrite kArms[] = {{321, 1}};

constexpr ScriptRow kRows[] = {
    Wait(0, 20),
    Lines(10, 150, kSpeakers10, kPortraits10),
    Finish(160).Writes(kArms),
};

}  // namespace

// closingPhases begins with 160, the Finish row that writes 321.
const EventScript CEvent314::Script = {
    .constants = {.trigger = 1, .symbol = 5, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = kPictures,
    .pictureCount = std::size(kPictures),
    .closingPhases = {160, -1, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};

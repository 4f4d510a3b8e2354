// Pc23's talk; arms 421.
#include "events/story/0400/Story0400.h"

namespace {

constexpr EventPicture kPictures[] = {
    {0, "img1/Event/Alert.png"},
};

// Twenty-seven speakers, one for each phase 10 … 270.
constexpr int kSpeakers10[] = {23, 2, 23, 1, 23, 4, 1, 23, 2, 23, 1, 23, 23, 2,
                               23, 23, 2, 4, 1, 23, 23, 2, 23, 4, 23, 1, 23};
constexpr ScriptPortrait kPortraits10[] = {{10, 0, 23}, {20, 11, 2}, {40, 10, 1}, {60, 1, 4}};
// Written with value 1 at Finish(280), arming 421, the first meeting with Pc25.
constexpr FlagWrite kArms[] = {{421, 1}};

constexpr ScriptRow kRows[] = {
    Wait(0, 20),
    Lines(10, 270, kSpeakers10, kPortraits10),
    Finish(280).Writes(kArms),
};

}  // namespace

// The talk has one exit, phase 280.
const EventScript CEvent418::Script = {
    .constants = {.trigger = 1, .symbol = 5, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = kPictures,
    .pictureCount = std::size(kPictures),
    .closingPhases = {280, -1, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};

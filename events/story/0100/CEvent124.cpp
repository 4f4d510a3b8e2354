// Pc08 asks for three of item 13; arms the hand-in 127.
#include "events/story/0100/Story0100.h"

namespace {

constexpr EventPicture kPictures[] = {
    {0, "img1/Event/Alert.png"},
};

// Two lines squeezed in after 40 as 41 and 42.
constexpr int kSpeakers10[] = {0, 2, 8, 1};
// Fifteen entries for Lines(50, 190): (190 - 50) / 10 + 1 = 15.
constexpr int kSpeakers50[] = {8, 2, 8, 8, 2, 8, 1, 8, 2, 4, 4, 1, 8, 1, 8};
// One list serves both Lines rows: phases 20 to 40 fall in the first, and 140 falls in the second,
// where the tenth speaker is 4.
constexpr ScriptPortrait kPortraits[] = {{20, 11, 2}, {30, 0, 8}, {40, 10, 1}, {140, 11, 4}};
constexpr FlagWrite kArms[] = {{127, 1}};

// Each Then names the next phase, because 41 and 42 break the steps of 10.
constexpr ScriptRow kRows[] = {
    Wait(0, 20),
    Lines(10, 40, kSpeakers10, kPortraits).Then(41),
    Line(41, 2).Then(42),
    Line(42, 8).Then(50),
    Lines(50, 190, kSpeakers50, kPortraits),
    Finish(200).Writes(kArms).AtFrame1(),
};

}  // namespace

const EventScript CEvent124::Script = {
    .constants = {.trigger = 1, .symbol = 5, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = kPictures,
    .pictureCount = std::size(kPictures),
    .closingPhases = {200, -1, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};

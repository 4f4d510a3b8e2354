// A long talk with Pc05, who joins the roster.
#include "events/story/0100/Story0100.h"

namespace {

constexpr EventPicture kPictures[] = {
    {0, "img1/Event/Alert.png"},
    {1, "img1/Event/Join1.png"},
    {2, "img1/Event/Join2.png"},
};

// Twenty-six entries for Lines(10, 260), one per phase in steps of 10.
constexpr int kSpeakers10[] = {1, 2, 2, 5, 2, 2, 5, 1, 5, 2, 5, 1, 5, 1, 2, 5, 5, 1, 2, 5, 2, 1, 5, 5, 5, 2};
// Pc05's portrait comes in at phase 40, which is the fourth entry and the first line spoken by
// speaker 5.
constexpr ScriptPortrait kPortraits10[] = {{10, 10, 1}, {20, 11, 2}, {40, 0, 5}};

// Banner(270, 5), the line at 290 and Recruit(5) all name 5, and Finish(300) is the only closing
// phase.
constexpr ScriptRow kRows[] = {
    Wait(0, 20),
    Lines(10, 260, kSpeakers10, kPortraits10),
    Banner(270, 5),
    Line(290, 5),
    Finish(300).Recruit(5).AtFrame1(),
};

}  // namespace

const EventScript CEvent125::Script = {
    .constants = {.trigger = 1, .symbol = 5, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = kPictures,
    .pictureCount = std::size(kPictures),
    .closingPhases = {300, -1, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};

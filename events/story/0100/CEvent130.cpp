// The lesson after the first battle the party comes back from: the labyrinth starts it by its
// number (it is never placed) until its own flag is 2, which only its end writes.
#include "events/story/0100/Story0100.h"

namespace {

constexpr EventPicture kPictures[] = {
    {0, "img1/Event/Alert.png"},
};

// Line 41 is squeezed in after 40; 61 is the black that opens the notice pages.
constexpr int kSpeakers10[] = {1, 2, 3, 4};
constexpr ScriptPortrait kPortraits10[] = {{10, 10, 1}, {20, 11, 2}, {30, 0, 3}, {40, 1, 4}};
constexpr int kSpeakers50[] = {1, 2};

constexpr ScriptRow kRows[] = {
    Wait(0, 20),
    Lines(10, 40, kSpeakers10, kPortraits10).Then(41),
    Line(41, 3).Then(50),
    Lines(50, 60, kSpeakers50).Then(61),
    // Drawn by the step, so it covers the message box as well.
    FadeRow(61, Black(0, 3), 60).Then(70),
    // Recovery after a battle, its cost in TP, members who go home at TP 0, exploring longer.
    NoticePage(70, 0, 1, 7),
    NoticePage(80, 0, 1, 7),
    NoticePage(90, 0, 1, 7),
    NoticePage(100, 0, 1, 7),
    Finish(110).Fade(Black(180, -9)).AtFrame1(),
};

}  // namespace

// Its trigger is 1 although nothing places it: only the labyrinth's return from a battle starts it.
const EventScript CEvent130::Script = {
    .constants = {.trigger = 1, .symbol = 0, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = kPictures,
    .pictureCount = std::size(kPictures),
    .closingPhases = {110, -1, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};

// Pc16 and Pc17 argue over who reached the floor first, and the party takes a side: the left
// choice brings Pc16 (own flag 2), the right one Pc17 (own flag 3); both arm floor 7's 714. The
// other joins later, on floor 10.
#include "events/story/0500/Story0500.h"

namespace {

constexpr EventPicture kPictures[] = {
    {0, "img1/Event/Alert.png"},
    {1, "img1/Event/Join1.png"},
    {2, "img1/Event/Join2.png"},
    {3, "img1/System/Choice_Yes2.png"},  // the left choice
    {4, "img1/System/Choice_No2.png"},   // the right choice
};

constexpr int kSpeakers10[] = {4, 1};
constexpr int kSpeakers40[] = {0, 0, 16, 17, 1, 17, 16, 17, 4, 17, 16, 1, 17, 4, 17, 16, 17, 16,
                               16, 4, 1,  4,  1, 1,  16, 17, 1, 17, 16, 1};
constexpr ScriptPortrait kPortraits[] = {
    {10, 11, 4}, {20, 10, 1}, {30, kAllSlots, 0, 60}, {30, kHideBox, 0, 60}, {60, 10, 16}, {70, 1, 17},
    {80, 11, 1}, {120, 0, 4}, {460, 1, 0},            {860, 10, 0},
};
// The blackout over everything: black by frame 51, clear again from frame 120.
constexpr ScriptFade kBlackout[] = {
    Frames(Black(0, 5), 1, 59),
    Frames(Black(600, -5), 60, 119),
    From(Black(0, 0), 120),
};
constexpr int kSpeakers400[] = {1, 16, 17, 16, 16, 17};
constexpr int kSpeakers470[] = {1, 4, 16, 16, 1, 16, 1, 16, 1, 16, 16, 1, 16, 1, 16};
constexpr int kSpeakers800[] = {1, 17, 16, 17, 17, 16};
constexpr int kSpeakers870[] = {1, 4, 17, 1, 17, 1, 4, 17, 4, 17, 4};
constexpr FlagWrite kSidedWith16[] = {{714, 1}};
constexpr FlagWrite kSidedWith17[] = {{513, 3}, {714, 1}};

constexpr ScriptRow kRows[] = {
    Wait(0, 20),
    Lines(10, 20, kSpeakers10, kPortraits),
    Line(30, 0).LineAt(150).Portraits(kPortraits).Flashes(kBlackout),
    Lines(40, 330, kSpeakers40, kPortraits),
    // No cancel: the party has to take a side.
    Prompt(340, 400, 800).OwnChoices(3),
    Lines(400, 450, kSpeakers400),
    Line(460, 4).LineAt(60).Portraits(kPortraits),
    Lines(470, 610, kSpeakers470),
    Banner(620, 16),
    Finish(640).Writes(kSidedWith16).Recruit(16),
    Lines(800, 850, kSpeakers800),
    Line(860, 4).LineAt(60).Portraits(kPortraits),
    Lines(870, 970, kSpeakers870),
    Banner(980, 17),
    // The second outcome is kept as 3 in the own flag.
    Finish(1000).Writes(kSidedWith17).Recruit(17),
};

}  // namespace

const EventScript CEvent513::Script = {
    .constants = {.trigger = 1, .symbol = 5, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = kPictures,
    .pictureCount = std::size(kPictures),
    .closingPhases = {640, 1000, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};

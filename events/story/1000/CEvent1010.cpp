// The floor's boss scene: Pc36 and Pc37 come out of the dark to challenge the party, fight it as
// enemies 9100 and 9101, and join together after their defeat.
#include "events/story/1000/Story1000.h"

namespace {

constexpr EventPicture kPictures[] = {
    {1, "img1/Event/Join1.png"},
    {2, "img1/Event/Join2.png"},
};

constexpr int kSpeakers20[] = {1, 2, 1, 1, 2, 1};
// The view goes black 3 a frame (fully from frame 85) and clears again from frame 116 to 200;
// under the black the scene empties on frame 100 and Pc36 steps in on frame 240.
constexpr ScriptFade kChallengers[] = {
    Frames(Black(0, 3), 1, 100),
    From(Black(600, -3), 101),
};
constexpr int kSpeakers90[] = {37, 36, 37, 36};
constexpr int kSpeakers140[] = {37, 1, 2, 36, 36, 1, 2, 37, 36, 2, 36, 36, 1, 37, 36, 2};
constexpr EventEnemy kPair[] = {{12, 9100, 1}, {14, 9101, 1}};
constexpr int kAlsoRecorded[] = {9101};
constexpr int kSpeakers320[] = {37, 36, 1, 2, 36, 37, 36, 37, 36, 1};
constexpr ScriptPortrait kPortraits[] = {
    {10, 11, 2},       {20, 10, 1},       {80, kAllSlots, 0, 100}, {80, kHideBox, 0, 100}, {80, 0, 36, 240},
    {90, 1, 37},       {130, 11, 2},      {150, 10, 1},            {310, 0, 36, 120},      {320, 1, 37},
    {340, 10, 1},      {350, 11, 2},
};

constexpr ScriptRow kRows[] = {
    Wait(0, 20),
    Line(10, 2).LineAt(20).Portraits(kPortraits),
    Lines(20, 70, kSpeakers20, kPortraits),
    Line(80, 36).LineAt(300).Portraits(kPortraits).Flashes(kChallengers),
    Lines(90, 120, kSpeakers90, kPortraits),
    Line(130, 2).LineAt(30).Portraits(kPortraits),
    Lines(140, 290, kSpeakers140, kPortraits),
    Line(300, 36).Then(301),
    Battle(301, 220, kPair).Then(310),
    Resume(310, 9100).AlsoRecords(kAlsoRecorded).LineAt(120).Speaker(36).Portraits(kPortraits),
    Lines(320, 410, kSpeakers320, kPortraits),
    Banner(420, 36).AndJoins(37),
    Finish(440).Recruit(36).AndJoins(37),
};

}  // namespace

const EventScript CEvent1010::Script = {
    .constants = {.trigger = 1, .symbol = 7, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = kPictures,
    .pictureCount = std::size(kPictures),
    .closingPhases = {440, -1, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};

// Two orange flashes and Pc41 comes into view; it quarrels with Pc36 and leaves again. Arms the
// meeting that may bring it into the party (1211).
#include "events/story/1200/Story1200.h"

namespace {

constexpr EventPicture kPictures[] = {
    {0, "img1/Event/Alert.png"},  // loaded and never drawn
    {1, "img1/Event/Join1.png"},
    {2, "img1/Event/Join2.png"},
};

// Orange added light: up 10 a frame, full on frame 10, then down 15 a frame (gone from 27).
constexpr ScriptFade kOrangeFlash[] = {
    Frames(Flash(255, 100, 0, 0, 10), 1, 9),
    From(Flash(255, 100, 0, 405, -15), 10),
};
// Black over 64 frames, held to 96, clear from 160.
constexpr ScriptFade kThroughBlack[] = {
    Frames(Black(0, 4), 1, 79),
    From(Black(640, -4), 80),
};

constexpr int kSpeakers20[] = {4, 3, 2, 4};
constexpr int kSpeakers100[] = {2, 1, 1, 36, 2, 36, 36, 41, 36, 41, 36, 41, 1, 36, 41, 41, 36, 2, 1, 41, 36, 41};
constexpr int kSpeakers330[] = {1, 36, 2, 36, 1, 36, 2, 36, 1, 2, 1, 36};
constexpr ScriptPortrait kPortraits[] = {
    {10, 11, 2},  {20, 10, 4},  {30, 9, 3},   {80, kAllSlots, 0, 70}, {80, kHideBox, 0, 70}, {80, 0, 41, 200},
    {100, 11, 2}, {110, 10, 1}, {130, 9, 36}, {320, 0, 0},
};
constexpr FlagWrite kArmsMeeting[] = {{1211, 1}};

constexpr ScriptRow kRows[] = {
    Wait(0, 20),
    Line(10, 2).LineAt(20).Portraits(kPortraits),
    Lines(20, 50, kSpeakers20, kPortraits),
    Line(60, 4).LineAt(60).Flashes(kOrangeFlash),
    Line(70, 2),
    Line(80, 41).LineAt(200).Portraits(kPortraits).Flashes(kThroughBlack),
    Line(90, 41).LineAt(60).Flashes(kOrangeFlash),
    Lines(100, 310, kSpeakers100, kPortraits),
    Line(320, 36).LineAt(60).Portraits(kPortraits),
    Lines(330, 440, kSpeakers330),
    Finish(450).Writes(kArmsMeeting),
};

}  // namespace

const EventScript CEvent1210::Script = {
    .constants = {.trigger = 1, .symbol = 5, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = kPictures,
    .pictureCount = std::size(kPictures),
    .closingPhases = {450, -1, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};

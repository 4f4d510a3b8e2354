// Beyond a cliff the party watches Pc42 and Pc44 skirmish with Pc40 in its third art (code 106),
// wear it down in two flashes and withdraw; the view turns there and back in slow fades.
#include "events/story/1000/Story1000.h"

namespace {

constexpr EventPicture kPictures[] = {
    {0, "img1/Event/Alert.png"},    // loaded and never drawn
    {1, "img1/Event/Join1.png"},    // loaded and never drawn
    {2, "img1/Event/Join2.png"},    // loaded and never drawn
    {3, "img1/Chara/Pc402_L.png"},  // loaded and never drawn
    {4, "img1/Chara/Pc402_S.png"},  // loaded and never drawn
    {6, "img1/Chara/Pc403_L.png"},  // portrait 106
    {7, "img1/Chara/Pc403_S.png"},  // speaker 106
};

constexpr int kSpeakers20[] = {2, 1, 2};
// The view turns: black 3 a frame (fully from frame 85), clearing again from frame 116 to 200.
constexpr ScriptFade kTurn[] = {
    Frames(Black(0, 3), 1, 100),
    From(Black(600, -3), 101),
};
// A blow lands: white added at 150 on frame 1, 10 less a frame, gone on frame 16.
constexpr ScriptFade kBlow[] = {Frames(Flash(255, 255, 255, 160, -10), 1, 16)};
// A rescue: white added 13 a frame (full from frame 20), held to frame 40, gone on frame 60.
constexpr ScriptFade kRescue[] = {
    Frames(Flash(255, 255, 255, 0, 13), 1, 40),
    Frames(Flash(255, 255, 255, 780, -13), 41, 60),
};
constexpr int kSpeakers110[] = {106, 44, 106, 42, 44};
constexpr int kSpeakers180[] = {2, 1, 2, 1};
constexpr ScriptPortrait kPortraits[] = {
    {10, 10, 1},         {20, 11, 2},           {50, kAllSlots, 0, 85}, {50, kHideBox, 0, 85},
    {50, 0, 106, 260},   {60, 1, 42, 30},       {80, 1, 0, 20},         {90, 10, 42},
    {100, 11, 44},       {160, 11, 0, 20},      {160, 10, 0, 20},       {170, kAllSlots, 0, 85},
    {170, kHideBox, 0, 85}, {170, 11, 2, 85},   {170, 10, 1, 85},
};

constexpr ScriptRow kRows[] = {
    Wait(0, 20),
    Line(10, 1).LineAt(20).Portraits(kPortraits),
    Lines(20, 40, kSpeakers20, kPortraits),
    Line(50, 106).LineAt(260).Portraits(kPortraits).Flashes(kTurn),
    Line(60, 42).LineAt(30).Portraits(kPortraits).Flashes(kBlow),
    Line(70, 106),
    Line(80, 106).LineAt(100).Portraits(kPortraits).Flashes(kRescue),
    Line(90, 42).LineAt(60).Portraits(kPortraits),
    Line(100, 44).Portraits(kPortraits),
    Lines(110, 150, kSpeakers110),
    Line(160, 106).LineAt(120).Portraits(kPortraits).Flashes(kRescue),
    Line(170, 1).LineAt(220).Portraits(kPortraits).Flashes(kTurn),
    Lines(180, 210, kSpeakers180),
    Finish(220),
};

}  // namespace

const EventScript CEvent1021::Script = {
    .constants = {.trigger = 1, .symbol = 5, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = kPictures,
    .pictureCount = std::size(kPictures),
    .closingPhases = {220, -1, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};

// Pc42 talks with the party through a wall: the scene goes black and comes back on her side, and
// back again; the talk arms the meeting on the far side (1412).
#include "events/story/1400/Story1400.h"

namespace {

constexpr int kSpeakers20[] = {2, 1, 2, 1, 2};
constexpr int kSpeakers80[] = {1, 42, 2, 42};
constexpr int kSpeakers130[] = {42, 2, 1, 42, 2, 42, 1, 42, 2, 1, 42, 2, 42, 1, 2, 42, 1};
// Both scene changes clear the portraits and the box on frame 70, under full black.
constexpr ScriptPortrait kPortraits[] = {{10, 10, 1},         {20, 11, 2},          {70, kAllSlots, 0, 70},
                                         {70, kHideBox, 0, 70}, {70, 0, 42, 200},    {120, kAllSlots, 0, 70},
                                         {120, kHideBox, 0, 70}, {120, 11, 2, 70},   {120, 10, 1, 70}};
// A second black veil over the scene: 4 a frame up to frame 79, then 640 - 4 x frame (black from
// frame 64 to 96, gone at 160).
constexpr ScriptFade kSceneChange[] = {Frames(Black(0, 4), 1, 79), From(Black(640, -4), 80)};
constexpr FlagWrite kArms[] = {{1412, 1}};

constexpr ScriptRow kRows[] = {
    Wait(0, 20),
    Line(10, 1).LineAt(20).Portraits(kPortraits),
    Lines(20, 60, kSpeakers20, kPortraits),
    Line(70, 42).LineAt(240).Portraits(kPortraits).Flashes(kSceneChange),
    Lines(80, 110, kSpeakers80),
    Line(120, 2).LineAt(200).Portraits(kPortraits).Flashes(kSceneChange),
    Lines(130, 290, kSpeakers130),
    Finish(300).Writes(kArms),
};

}  // namespace

const EventScript CEvent1411::Script = {
    .constants = {.trigger = 1, .symbol = 5, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = storyshapes::kAlertAndJoin,
    .pictureCount = std::size(storyshapes::kAlertAndJoin),
    .closingPhases = {300, -1, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};

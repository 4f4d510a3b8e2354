// With the rift gone the party finds Pc47, who joins; she arms the recruitment of Pc48 on
// floor 11 (1113).
#include "events/story/1600/Story1600.h"

namespace {

constexpr int kSpeakers20[] = {2, 44, 1, 2, 44, 1};
constexpr int kSpeakers90[] = {44, 1};
constexpr int kSpeakers120[] = {1,  2,  47, 1,  4,  47, 2, 1,  47, 4, 2,  47, 1,  4,  47, 2, 1,
                                47, 44, 47, 1,  44, 2,  47, 4, 44, 1, 47, 2,  44, 47, 1,  4, 47,
                                2,  44, 1,  47, 2,  44, 47, 4, 1,  47, 2, 44, 1,  47, 2,  1};
// The scene changes under full black on frame 60 of 110: portraits and box go, Pc47 comes on
// frame 150.
constexpr ScriptPortrait kPortraits[] = {{10, 11, 44},  {20, 10, 2},       {40, 9, 1},  {110, kAllSlots, 0, 60},
                                         {110, kHideBox, 0, 60}, {110, 0, 47, 150}, {120, 10, 1}, {130, 11, 2},
                                         {160, 9, 4},   {300, 9, 44}};
// A second black veil: 5 a frame up to frame 59, then 600 - 5 x frame (black from 51 to 69, gone
// at 120).
constexpr ScriptFade kSceneChange[] = {Frames(Black(0, 5), 1, 59), From(Black(600, -5), 60)};
constexpr FlagWrite kArms[] = {{1113, 1}};

constexpr ScriptRow kRows[] = {
    Wait(0, 20),
    Line(10, 44).LineAt(20).Portraits(kPortraits),
    Lines(20, 70, kSpeakers20, kPortraits),
    Line(80, 2).LineAt(60),
    Lines(90, 100, kSpeakers90),
    Line(110, 47).LineAt(210).Portraits(kPortraits).Flashes(kSceneChange),
    Lines(120, 610, kSpeakers120, kPortraits),
    Banner(620, 47),
    Finish(640).Writes(kArms).Recruit(47),
};

}  // namespace

const EventScript CEvent1612::Script = {
    .constants = {.trigger = 1, .symbol = 5, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = storyshapes::kAlertAndJoin,
    .pictureCount = std::size(storyshapes::kAlertAndJoin),
    .closingPhases = {640, -1, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};

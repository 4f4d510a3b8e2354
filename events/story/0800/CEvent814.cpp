// Pc43, who barred this part of the floor with plants, wonders how the party got past them
// (Pc10 is the likely reason), tests the party against enemy 9081 and then joins.
#include "events/story/0800/Story0800.h"

namespace {

constexpr EventPicture kPictures[] = {
    {0, "img1/Event/Alert.png"},  // loaded and never drawn
    {1, "img1/Event/Join1.png"},
    {2, "img1/Event/Join2.png"},
};

constexpr int kSpeakers40[] = {2, 1, 43, 43, 1, 2, 1, 43, 43};
constexpr int kSpeakers140[] = {10, 2, 43, 10, 43, 43, 1, 43, 2, 43, 10, 2, 1, 43, 43, 2, 43, 10};
constexpr EventEnemy kBoss[] = {{13, 9081, 1}};
constexpr int kSpeakers340[] = {2, 1, 43, 1, 2, 10, 43, 43};
// Pc43 steps in on frame 30 of 30 while the line before stays on screen.
constexpr ScriptPortrait kPortraits[] = {{10, 10, 1},       {20, 11, 2},  {30, 0, 43, 30}, {130, 9, 10},
                                         {330, 0, 43, 120}, {340, 11, 2}, {350, 10, 1},    {390, 9, 10}};

constexpr ScriptRow kRows[] = {
    Wait(0, 20),
    Line(10, 1).LineAt(20).Portraits(kPortraits),
    Line(20, 2).Portraits(kPortraits),
    Line(30, 43).LineAt(60).Portraits(kPortraits),
    Lines(40, 120, kSpeakers40),
    Line(130, 10).LineAt(40).Portraits(kPortraits),
    Lines(140, 310, kSpeakers140),
    Battle(320, 220, kBoss),
    Resume(330, 9081).LineAt(120).Speaker(43).Portraits(kPortraits),
    Lines(340, 410, kSpeakers340, kPortraits),
    Banner(420, 43),
    Finish(440).Recruit(43),
};

}  // namespace

const EventScript CEvent814::Script = {
    .constants = {.trigger = 1, .symbol = 7, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = kPictures,
    .pictureCount = std::size(kPictures),
    .closingPhases = {440, -1, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};

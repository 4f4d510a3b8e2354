// Pc09 shows the party the floor without its minimap and points at a boss's icon in its place;
// Pc09 joins and town scene 43 is armed.
#include "events/story/0200/Story0200.h"

namespace {

constexpr EventPicture kPictures[] = {
    {0, "img1/Event/EventGraph06.png"},  // the boss icon
    {1, "img1/Event/Join1.png"},
    {2, "img1/Event/Join2.png"},
};

// The dim lifts while the icon is pointed at and comes back as it fades.
constexpr ScriptViewDim kDims[] = {
    {0, 0, 0, 10, 200}, {130, 130, 200, -10}, {140, 170, 0, 0}, {180, 180, 0, 5, 200}, {350, 350, 200, -10},
};
// The caption is the event's own (the floor as Pc09 names it), not the labyrinth's.
constexpr ScriptOwnView kView = {
    .captionFloor = 0,
    .icon = 0,
    .iconX = 584,
    .iconY = 90,
    .blinkPhase = 150,
    .steadyFirst = 160,
    .steadyLast = 170,
    .fadePhase = 180,
    .fadeRate = 6,
    .dims = kDims,
    .dimCount = std::size(kDims),
};

constexpr int kSpeakers10[] = {2, 6, 9, 6, 2, 4, 1, 4, 1, 4, 1, 4};
constexpr ScriptPortrait kPortraits10[] = {{10, 11, 2}, {20, 10, 6}, {30, 0, 9}, {60, 10, 4}, {70, 11, 1}};
constexpr int kSpeakers160[] = {2, 4};
constexpr int kSpeakers190[] = {4, 4, 2, 4, 4, 1, 2, 9, 1, 4, 6, 4, 2};
constexpr ScriptPortrait kPortraits190[] = {{190, 10, 4}, {210, 11, 2}, {240, 10, 1}, {260, 0, 9},
                                            {280, 11, 4}, {290, 10, 6}, {310, 11, 2}};
constexpr ScriptPortrait kPortraits340[] = {{340, 10, 1}};
constexpr FlagWrite kArms[] = {{43, 1}};

constexpr ScriptRow kRows[] = {
    Wait(0, 20),
    Lines(10, 120, kSpeakers10, kPortraits10).ClearOnAdvance(CLEAR_PORTRAITS),
    Wait(130, 90),  // the last line stays in the box
    Line(140, 6),
    Wait(150, 120),
    Lines(160, 170, kSpeakers160),
    Wait(180, 60),
    Lines(190, 310, kSpeakers190, kPortraits190),
    Banner(320, 9),
    Line(340, 1).Portraits(kPortraits340),
    Finish(350).Writes(kArms).Recruit(9),
};

}  // namespace

const EventScript CEvent210::Script = {
    .constants = {.trigger = 1, .symbol = 5, .mark = 0},
    .frame = FRAME_OWN_VIEW,
    .pictures = kPictures,
    .pictureCount = std::size(kPictures),
    .closingPhases = {-1, -1, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
    .ownView = &kView,
};

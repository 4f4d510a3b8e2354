// The boss-icon lesson: the event draws the floor without its minimap and points at the icon
// of 120's boss in its place, then explains the challenge level and its bonus.
#include "events/story/0100/Story0100.h"

namespace {

constexpr EventPicture kPictures[] = {
    {0, "img1/Event/EventGraph06.png"},  // the boss icon
    {1, "img1/Event/Alert.png"},
};

// The dim lifts while the icon is shown and the lesson is told, and comes back for the pages.
constexpr ScriptViewDim kDims[] = {
    {0, 0, 0, 10, 200}, {20, 20, 200, -10}, {30, 170, 0, 0}, {210, 210, 200, -10},
};
constexpr ScriptOwnView kView = {
    .captionFloor = 1,
    .icon = 0,
    .iconX = 485,
    .iconY = 36,
    .blinkPhase = 30,
    .steadyFirst = 40,
    .steadyLast = 190,
    .fadePhase = 200,
    .fadeRate = 8,
    .dims = kDims,
    .dimCount = std::size(kDims),
};

constexpr ScriptPortrait kPortraits10[] = {{10, 11, 2, 1}};
constexpr int kSpeakers40[] = {4, 2, 4, 1, 2, 4, 2, 4, 4, 4, 1, 4, 4, 2};

constexpr ScriptRow kRows[] = {
    Wait(0, 20),
    Line(10, 2).LineAt(20).Portraits(kPortraits10).ClearOnAdvance(CLEAR_PORTRAITS),
    Wait(20, 90),
    Wait(30, 120),
    Lines(40, 170, kSpeakers40),
    // Every boss has a challenge level; winning at or below it gives a bonus item ...
    NoticePage(180, 1, 1, 37).Panel(1),
    // ... and giving the bonus up to level first is an option.
    NoticePage(190, 0, 1, 7).Panel(1),
    Wait(200, 30).Fade(Black(180, -6)),
    Finish(210),
};

}  // namespace

const EventScript CEvent133::Script = {
    .constants = {.trigger = 1, .symbol = 5, .mark = 0},
    .frame = FRAME_OWN_VIEW,
    .pictures = kPictures,
    .pictureCount = std::size(kPictures),
    .closingPhases = {-1, -1, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
    .ownView = &kView,
};

// The hand-in of three of item 561: short of them the talk over the picture repeats and the
// event stays armed; with them a light flashes three times, Pc10 appears and joins.
#include "events/story/0200/FloorTwoPictures.h"
#include "events/story/0200/Story0200.h"

namespace {

constexpr EventPicture kPictures[] = {
    {0, "img1/Event/EventGraph07.png"},
    {1, "img1/Event/Join1.png"},
    {2, "img1/Event/Join2.png"},
};

constexpr ScriptBranch kAfterOpening[] = {IfItemCount(561, CMP_GE, 3, 100), Otherwise(10)};
constexpr int kSpeakers20[] = {2, 3, 2, 3};
constexpr ScriptPortrait kPortraits20[] = {{20, 11, 2}, {30, 10, 3}};
constexpr int kSpeakers110[] = {1, 2, 3, 3, 2};
constexpr ScriptPortrait kPortraits110[] = {{110, 10, 1}, {120, 11, 2}, {130, 10, 3}};
// Three white flashes of 100 - 6 x (frame - s) from s = 0, 40 and 80, then a white that rises
// from frame 140 on; nothing between them.
constexpr ScriptFade kFlashes[] = {
    Frames(Flash(255, 255, 255, 100, -6), 0, 19),
    Frames(Flash(255, 255, 255, 100 + 6 * 40, -6), 40, 59),
    Frames(Flash(255, 255, 255, 100 + 6 * 80, -6), 80, 99),
    From(Flash(255, 255, 255, -560, 4), 140),
};
constexpr ScriptPortrait kPortraits170[] = {{170, 0, 10, 1}};
constexpr int kSpeakers180[] = {1, 2, 3, 10, 2, 10, 1, 2, 10, 10, 10, 2, 10, 1, 10, 3, 3, 10, 1};
constexpr ScriptPortrait kPortraits180[] = {{180, 10, 1}, {200, 10, 3}, {240, 10, 1}, {330, 11, 3}};
// Taken only after the gate found three, so the count never goes below 0.
constexpr ScriptItem kItems[] = {{ITEM_TAKE, 561, 3}};

constexpr ScriptRow kRows[] = {
    Wait(0, 20).Branches(kAfterOpening),
    Wait(10, 90).Picture(PictureIn(336)),
    Lines(20, 50, kSpeakers20, kPortraits20).Picture(PictureHeld(336)),
    EndWithoutFlags(60),
    Wait(100, 90).Picture(PictureIn(336)),
    Lines(110, 150, kSpeakers110, kPortraits110).Picture(PictureHeld(336)),
    Wait(160, 200).Picture(PictureHeld(336)).Flashes(kFlashes),
    Line(170, 10).LineAt(210).Fade(Flash(255, 255, 255, 300, -2)).Portraits(kPortraits170),
    Lines(180, 360, kSpeakers180, kPortraits180),
    Banner(370, 10),
    // The dim does not fall here: the scene ends as it stands.
    Finish(390).Items(kItems).Recruit(10),
};

}  // namespace

const EventScript CEvent218::Script = {
    .constants = {.trigger = 1, .symbol = 5, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = kPictures,
    .pictureCount = std::size(kPictures),
    .closingPhases = {60, -1, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};

// The second boss of floor 2 (enemy 9004), shown in a picture first; arms floor 4's 412.
#include "events/story/0200/FloorTwoPictures.h"
#include "events/story/0200/Story0200.h"

namespace {

constexpr EventPicture kPictures[] = {
    {0, "img1/Event/EventGraph08.png"},
};

constexpr int kSpeakers10[] = {1, 2};
constexpr ScriptPortrait kPortraits10[] = {{10, 10, 1}, {20, 11, 2}};
// Eight speakers for Lines(40, 110). Lines(10, 20) takes the two in kSpeakers10, and Lines(150,
// 160) takes the two in kSpeakers150.
constexpr int kSpeakers40[] = {4, 1, 4, 2, 1, 4, 1, 4};
constexpr ScriptPortrait kPortraits40[] = {{40, 11, 4}, {70, 11, 2}, {90, 11, 4}};
// Enemy 9004 at tier 1. The id has to match Resume(130, 9004).
constexpr EventEnemy kBoss[] = {{13, 9004, 1}};
constexpr ScriptPortrait kPortraits130[] = {{130, 10, 4, 120}};
// Rows 140 and 141 share this table, so it holds one entry for each of the two phases.
constexpr ScriptPortrait kPortraits140[] = {{140, 11, 2}, {141, 0, 1}};
constexpr int kSpeakers150[] = {2, 2};
constexpr FlagWrite kArms[] = {{412, 1}};

// The picture slides in at 30, and PictureHeld(290) keeps it up through the talk and the battle
// row. Rows 140 and 141 use Then so that 141 fits between 140 and 150 instead of following the
// steps of ten.
constexpr ScriptRow kRows[] = {
    Wait(0, 20),
    Lines(10, 20, kSpeakers10, kPortraits10),
    Wait(30, 90).Picture(PictureIn(290)),
    Lines(40, 110, kSpeakers40, kPortraits40).Picture(PictureHeld(290)),
    Battle(120, 210, kBoss).Picture(PictureHeld(290)),
    Resume(130, 9004).BlankLine().LineAt(120).Speaker(4).Portraits(kPortraits130),
    Line(140, 2).Portraits(kPortraits140).Then(141),
    Line(141, 1).Portraits(kPortraits140).Then(150),
    Lines(150, 160, kSpeakers150),
    Finish(170).Writes(kArms),
};

}  // namespace

const EventScript CEvent217::Script = {
    .constants = {.trigger = 1, .symbol = 7, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = kPictures,
    .pictureCount = std::size(kPictures),
    .closingPhases = {170, -1, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};

// The silent rematch of floor 3 (enemy 9302), armed late in the story: the whole script is the
// battle, and it ends by itself 100 frames after the battle hands back.
#include "events/story/0300/Story0300.h"

namespace {

constexpr EventPicture kPictures[] = {
    {0, "img1/Event/Alert.png"},  // none of the three is drawn
    {1, "img1/Event/Join1.png"},
    {2, "img1/Event/Join2.png"},
};

constexpr EventEnemy kBoss[] = {{13, 9302, 1}};

constexpr ScriptRow kRows[] = {
    Wait(0, 20),
    Battle(10, 210, kBoss),
    // The rematch records 100, not the party's level.
    ResumeRecord(20, 9302, 100).EndsInside(),
};

}  // namespace

const EventScript CEvent327::Script = {
    .constants = {.trigger = 1, .symbol = 7, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = kPictures,
    .pictureCount = std::size(kPictures),
    .closingPhases = {20, -1, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};

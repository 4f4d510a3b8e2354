// The silent rematch of floor 6 (enemy 9305), armed late in the story: the battle, then 100
// frames after it hands back the event ends by itself, with no closing fade.
#include "events/story/0600/Story0600.h"

namespace {

constexpr EventPicture kPictures[] = {
    {0, "img1/Event/Alert.png"},  // none of the three is drawn
    {1, "img1/Event/Join1.png"},
    {2, "img1/Event/Join2.png"},
};

constexpr EventEnemy kBoss[] = {{13, 9305, 1}};

constexpr ScriptRow kRows[] = {
    Wait(0, 20),
    Battle(10, 210, kBoss),
    // The rematch records 100, not the party's level.
    ResumeRecord(20, 9305, 100).EndsInside(),
};

}  // namespace

const EventScript CEvent620::Script = {
    .constants = {.trigger = 1, .symbol = 7, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = kPictures,
    .pictureCount = std::size(kPictures),
    .closingPhases = {-1, -1, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};

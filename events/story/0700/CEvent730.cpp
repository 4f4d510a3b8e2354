// The silent rematch with the plant's shadow (9306) once the boss rush is won; its record is a
// fixed 100, not the party's level.
#include "events/story/0700/Story0700.h"

namespace {

constexpr EventPicture kPictures[] = {
    {0, "img1/Event/Alert.png"},  // none of the three is drawn
    {1, "img1/Event/Join1.png"},
    {2, "img1/Event/Join2.png"},
};

constexpr EventEnemy kShadow[] = {{13, 9306, 1}};

constexpr ScriptRow kRows[] = {
    Wait(0, 20),
    Battle(10, 210, kShadow),
    ResumeRecord(20, 9306, 100).EndsInside(),
};

}  // namespace

const EventScript CEvent730::Script = {
    .constants = {.trigger = 1, .symbol = 7, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = kPictures,
    .pictureCount = std::size(kPictures),
    .closingPhases = {-1, -1, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};

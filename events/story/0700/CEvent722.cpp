// The second doll glimpse: Pc22 sees the figure; Pc02 sees nothing.
#include "events/story/0700/Story0700.h"

namespace {

constexpr EventPicture kPictures[] = {
    {0, "img1/Event/EventGraph08.png"},
};

// Six speakers, one for each phase from 30 to 80.
constexpr int kSpeakers30[] = {22, 2, 22, 2, 2, 22};
constexpr ScriptPortrait kPortraits[] = {{10, 11, 22}, {40, 10, 2}};
// Arms 723, the third glimpse.
constexpr FlagWrite kArms[] = {{723, 1}};

// Pc22 speaks at phase 10 before the glimpse at 20, while in 710 and 723 the doll appears first.
constexpr ScriptRow kRows[] = {
    Wait(0, 20),
    Line(10, 22).LineAt(20).Portraits(kPortraits),
    floor7::DollGlimpse(20),
    Lines(30, 80, kSpeakers30, kPortraits),
    Finish(90).Writes(kArms),
};

}  // namespace

// Phase 90 is the only closing phase.
const EventScript CEvent722::Script = {
    .constants = {.trigger = 1, .symbol = 5, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = kPictures,
    .pictureCount = std::size(kPictures),
    .closingPhases = {90, -1, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};

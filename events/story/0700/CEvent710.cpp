// The first doll glimpse: Pc25 sees a small figure between the trees; the others saw nothing.
#include "events/story/0700/Story0700.h"

namespace {

constexpr EventPicture kPictures[] = {
    {0, "img1/Event/EventGraph08.png"},
};

// Nine speakers, one for each phase 30, 40, ..., 110 that Lines steps through, so the count must
// follow that span.
constexpr int kSpeakers30[] = {2, 25, 1, 2, 25, 2, 1, 2, 25};
constexpr ScriptPortrait kPortraits[] = {{20, 10, 25}, {30, 11, 2}, {50, 9, 1}};
// Arms 722, the second glimpse, which arms 723 in its turn.
constexpr FlagWrite kArms[] = {{722, 1}};

constexpr ScriptRow kRows[] = {
    Wait(0, 20),
    floor7::DollGlimpse(10),
    Line(20, 25).LineAt(20).Portraits(kPortraits).Then(21),
    Line(21, 25).Then(30),
    Lines(30, 110, kSpeakers30, kPortraits),
    Finish(120).Writes(kArms),
};

}  // namespace

// Phase 120 is the only closing phase, the Finish that writes kArms.
const EventScript CEvent710::Script = {
    .constants = {.trigger = 1, .symbol = 5, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = kPictures,
    .pictureCount = std::size(kPictures),
    .closingPhases = {120, -1, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};

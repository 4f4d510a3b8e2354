// Pc32's talk; arms floor 7's 713.
#include "events/story/0500/Story0500.h"

namespace {

constexpr EventPicture kPictures[] = {
    {0, "img1/Event/Alert.png"},
};

// One speaker each for phases 10, 20 and 30; the leading 0 is a voice, and the first portrait
// appears only at phase 20.
constexpr int kSpeakers10[] = {0, 2, 1};
// Eighteen speakers, one for each phase from 50 to 220 in steps of 10, so this count follows the
// range of the Lines row below.
constexpr int kSpeakers50[] = {2, 32, 32, 1, 2, 2, 32, 32, 32, 2, 1, 32, 32, 2, 32, 32, 1, 32};
// At phase 230 slot 0 is set to 0; it had held Pc32 since phase 40.
constexpr ScriptPortrait kPortraits[] = {{20, 11, 2}, {30, 10, 1}, {40, 0, 32}, {230, 0, 0}};
constexpr FlagWrite kArms713[] = {{713, 1}};

constexpr ScriptRow kRows[] = {
    Wait(0, 20),
    Lines(10, 30, kSpeakers10, kPortraits),
    Line(40, 32).LineAt(60).Portraits(kPortraits),
    Lines(50, 220, kSpeakers50),
    Line(230, 2).LineAt(80).Portraits(kPortraits),
    Line(240, 1),
    Finish(250).Writes(kArms713),
};

}  // namespace

const EventScript CEvent520::Script = {
    .constants = {.trigger = 1, .symbol = 5, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = kPictures,
    .pictureCount = std::size(kPictures),
    .closingPhases = {250, -1, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};

// The landing under the hole: the party looks round the dark forest of floor 50 and meets the
// wounded who blamed it. Plays once, when the arrival ends on the landing cell.
#include "events/story/5000/Story5000.h"

namespace {

constexpr int kSpeakers20[] = {-1, 44, 1, 1, 42, 44, 23, 10, 43, 1, 2, 1, 2};
constexpr ScriptPortrait kPortraits[] = {{10, 11, 1},  {30, 0, 44}, {60, 10, 42}, {80, 1, 23},
                                         {90, 10, 10}, {100, 0, 43}, {120, 1, 2}};

constexpr ScriptRow kRows[] = {
    Wait(0, 20),
    // The first line comes at once, not twenty frames in.
    Line(10, 1).Portraits(kPortraits),
    Lines(20, 140, kSpeakers20, kPortraits),
    Finish(150),
};

}  // namespace

// Only the message box's pictures are loaded.
const EventScript CEvent5000::Script = {
    .constants = deepfloors::kNoMark,
    .frame = FRAME_LABYRINTH,
    .pictures = nullptr,
    .pictureCount = 0,
    .closingPhases = {150, -1, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};

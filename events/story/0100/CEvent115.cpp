// The party meets Pc19, who needs item 820; arms the hand-in 116.
#include "events/story/0100/Story0100.h"

namespace {

// Seventeen entries for Lines(10, 170). The 0 falls on phase 40, and Pc19 first speaks at 50,
// where kPortraits10 brings in portrait 19.
constexpr int kSpeakers10[] = {3, 1, 4, 0, 19, 2, 19, 3, 19, 3, 19, 2, 4, 19, 3, 19, 2};
constexpr ScriptPortrait kPortraits10[] = {{10, 10, 3}, {20, 11, 1}, {30, 10, 4},  {50, 0, 19},
                                           {60, 11, 2}, {80, 10, 3}, {130, 10, 4}, {150, 10, 3}};
// Finish(180) is the only closing phase, and 116's branch then tests the count of item 820.
constexpr FlagWrite kArms[] = {{116, 1}};

constexpr ScriptRow kRows[] = {
    Wait(0, 20),
    Lines(10, 170, kSpeakers10, kPortraits10),
    Finish(180).Writes(kArms).AtFrame1(),
};

}  // namespace

const EventScript CEvent115::Script = {
    .constants = {.trigger = 1, .symbol = 5, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = nullptr,
    .pictureCount = 0,
    .closingPhases = {180, -1, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};

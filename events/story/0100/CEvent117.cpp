// Pc36, Pc37 and Pc27 pass through floor 1 and point the way to floor 4 (arms 419).
#include "events/story/0100/Story0100.h"

namespace {

// Twenty-one entries for Lines(10, 210): (210 - 10) / 10 + 1 = 21.
constexpr int kSpeakers10[] = {36, 1, 2, 36, 37, 27, 2, 36, 37, 27, 1, 2, 1, 37, 2, 36, 37, 36, 37, 27, 36};
// Each entry for 36, 37 or 27 falls on a phase whose speaker is that same number; for example,
// phase 50 is the fifth entry, 37.
constexpr ScriptPortrait kPortraits10[] = {{10, 0, 36}, {20, 10, 1},  {30, 11, 2},  {50, 1, 37}, {60, 0, 27},
                                           {80, 0, 36}, {100, 0, 27}, {160, 0, 36}, {200, 1, 27}};
// Character 3's entry comes at 80, the same 80 as LineAt(80) on row 220, after two entries of 0 at
// frames 1 and 10.
constexpr ScriptPortrait kPortraits220[] = {{220, 0, 0, 1}, {220, 1, 0, 10}, {220, 1, 3, 80}};
constexpr int kSpeakers230[] = {2, 3};
constexpr FlagWrite kArms[] = {{419, 1}};

constexpr ScriptRow kRows[] = {
    Wait(0, 20),
    Lines(10, 210, kSpeakers10, kPortraits10),
    Line(220, 3).LineAt(80).Portraits(kPortraits220),
    Lines(230, 240, kSpeakers230),
    Finish(250).Writes(kArms).AtFrame1(),
};

}  // namespace

const EventScript CEvent117::Script = {
    .constants = {.trigger = 1, .symbol = 5, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = nullptr,
    .pictureCount = 0,
    .closingPhases = {250, -1, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};

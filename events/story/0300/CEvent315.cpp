// Pc15 is poisoned: the party sets out for an antidote. Arms the hand-in 316 on the same cell,
// the battle 317 and floor 4's 415, which yield its two ingredients.
#include "events/story/0300/Story0300.h"

namespace {

constexpr EventPicture kPictures[] = {
    {0, "img1/Event/Alert.png"},
};

constexpr int kSpeakers10[] = {3, 3, 1, 15, 2, 15, 2, 4, 4, 2, 1, 15, 2, 15, 4, 4, 2, 4, 15, 1, 4, 2};
constexpr ScriptPortrait kPortraits10[] = {{10, 11, 3}, {30, 10, 1}, {40, 0, 15},  {50, 11, 2},  {80, 10, 4},
                                           {110, 10, 1}, {150, 10, 4}, {200, 11, 1}, {220, 11, 2}};
constexpr ScriptPortrait kPortraits240[] = {{240, kAllSlots, 0, 1}};
constexpr int kSpeakers250[] = {4, 2, 1, 4, 1, 4, 2, 1, 3, 1, 4, 2, 1, 15, 4, 3, 1, 2, 1, 2, 1, 3, 4, 1, 15};
constexpr ScriptPortrait kPortraits250[] = {{250, 0, 15}, {250, 1, 4},  {260, 11, 2}, {270, 10, 1}, {330, 11, 3},
                                            {360, 11, 2}, {400, 11, 3}, {420, 11, 2}, {460, 11, 3}};
constexpr FlagWrite kArms[] = {{316, 1}, {317, 1}, {415, 1}};

constexpr ScriptRow kRows[] = {
    Wait(0, 20),
    Lines(10, 220, kSpeakers10, kPortraits10),
    // Black over everything, the box included; time passes.
    FadeRow(230, Black(0, 4), 90).ClearOnAdvance(CLEAR_DIALOGUE),
    FadeRow(240, Black(360, -4), 90).Portraits(kPortraits240),
    Lines(250, 490, kSpeakers250, kPortraits250),
    Finish(500).Writes(kArms),
};

}  // namespace

const EventScript CEvent315::Script = {
    .constants = {.trigger = 1, .symbol = 5, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = kPictures,
    .pictureCount = std::size(kPictures),
    .closingPhases = {500, -1, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};

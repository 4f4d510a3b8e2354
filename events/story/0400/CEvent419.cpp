// Pc36, Pc37 and Pc27 again, after floor 1's 117; arms floor 7's 712.
#include "events/story/0400/Story0400.h"

namespace {

constexpr EventPicture kPictures[] = {
    {0, "img1/Event/Alert.png"},
};

// Sixteen speakers for phases 10 … 160.
constexpr int kSpeakers10[] = {36, 1, 37, 2, 36, 27, 1, 37, 36, 27, 2, 1, 36, 37, 27, 36};
// Slots 0 and 1 change between Pc36, Pc37 and Pc27 as they speak, while slots 10 and 11 are set
// once, to 1 and 2.
constexpr ScriptPortrait kPortraits10[] = {{10, 0, 36},  {20, 10, 1},  {30, 1, 37},  {40, 11, 2},  {60, 1, 27},
                                           {80, 0, 37},  {90, 0, 36},  {140, 1, 37}, {150, 0, 27}, {160, 1, 36}};
constexpr ScriptPortrait kPortraits170[] = {{170, 0, 0, 1}, {170, 1, 0, 1}};
// Two lines, at 180 and 190; Pc04's portrait enters at 190 with the second.
constexpr int kSpeakers180[] = {1, 4};
constexpr ScriptPortrait kPortraits180[] = {{190, 1, 4}};
// Value 1 arms 712, just as 421 writes 1 to arm and 2 to mark done.
constexpr FlagWrite kArms[] = {{712, 1}};

constexpr ScriptRow kRows[] = {
    Wait(0, 20),
    Lines(10, 160, kSpeakers10, kPortraits10),
    Line(170, 2).LineAt(100).Portraits(kPortraits170),
    Lines(180, 190, kSpeakers180, kPortraits180),
    Finish(200).Writes(kArms),
};

}  // namespace

const EventScript CEvent419::Script = {
    .constants = {.trigger = 1, .symbol = 5, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = kPictures,
    .pictureCount = std::size(kPictures),
    .closingPhases = {200, -1, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};

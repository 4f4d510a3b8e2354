// Pc18 passes through on her way down; arms floor 2's 216.
#include "events/story/0100/Story0100.h"

namespace {

constexpr EventPicture kPictures[] = {
    {0, "img1/Event/Alert.png"},
};

constexpr int kSpeakers10[] = {0, 1, 18, 2, 2, 18, 1, 18, 2, 18};
constexpr ScriptPortrait kPortraits10[] = {{20, 10, 1}, {30, 0, 18}, {40, 11, 2}};
// Pc18's portrait leaves before the last line.
constexpr ScriptPortrait kPortraits110[] = {{110, 0, 0, 1}};
constexpr FlagWrite kArms[] = {{216, 1}};

constexpr ScriptRow kRows[] = {
    Wait(0, 20),
    Lines(10, 100, kSpeakers10, kPortraits10),
    Line(110, 1).LineAt(60).Portraits(kPortraits110),
    Finish(120).Writes(kArms).AtFrame1(),
};

}  // namespace

const EventScript CEvent122::Script = {
    .constants = {.trigger = 1, .symbol = 5, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = kPictures,
    .pictureCount = std::size(kPictures),
    .closingPhases = {120, -1, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};

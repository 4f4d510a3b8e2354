// The third doll glimpse: Pc02 sees the figure and knows it for a doll; Pc25 confirms it.
#include "events/story/0700/Story0700.h"

namespace {

constexpr EventPicture kPictures[] = {
    {0, "img1/Event/EventGraph08.png"},
};

constexpr int kSpeakers30[] = {2, 1, 2, 1, 25, 25, 1, 25, 2, 25, 1, 2, 1, 2, 1};
constexpr ScriptPortrait kPortraits[] = {{20, 11, 2}, {40, 10, 1}, {70, 0, 25}};
constexpr FlagWrite kArms[] = {{721, 1}};

constexpr ScriptRow kRows[] = {
    Wait(0, 20),
    floor7::DollGlimpse(10),
    Line(20, 2).LineAt(20).Portraits(kPortraits),
    Lines(30, 170, kSpeakers30, kPortraits),
    Finish(180).Writes(kArms),
};

}  // namespace

const EventScript CEvent723::Script = {
    .constants = {.trigger = 1, .symbol = 5, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = kPictures,
    .pictureCount = std::size(kPictures),
    .closingPhases = {180, -1, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};

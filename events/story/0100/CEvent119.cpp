// Pc07, in her other art, has lost her umbrella to a monster; arms the boss 120, the hand-in
// 121 and the boss-icon lesson 133.
#include "events/story/0100/Story0100.h"

namespace {

// Speaker 102 and portrait 102 are Pc07's other art: its small picture in slot 3, its large one
// in slot 2.
constexpr EventPicture kPictures[] = {
    {2, "img1/Chara/Pc07_L.png"},
    {3, "img1/Chara/Pc07_S.png"},
};

constexpr int kSpeakers10[] = {0, 2, 1, 2, 102, 1, 2, 102, 1, 2, 102, 2, 3, 102, 1, 2, 102, 4, 102, 1, 102, 4};
constexpr ScriptPortrait kPortraits10[] = {{20, 11, 2}, {30, 10, 1}, {50, 0, 102}, {130, 10, 3},
                                           {150, 10, 1}, {180, 10, 4}, {200, 11, 1}};
constexpr FlagWrite kArms[] = {{120, 1}, {121, 1}, {133, 1}};

constexpr ScriptRow kRows[] = {
    Wait(0, 20),
    Lines(10, 220, kSpeakers10, kPortraits10),
    Finish(230).Writes(kArms).AtFrame1(),
};

}  // namespace

const EventScript CEvent119::Script = {
    .constants = {.trigger = 1, .symbol = 5, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = kPictures,
    .pictureCount = std::size(kPictures),
    .closingPhases = {230, -1, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};

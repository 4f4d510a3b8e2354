// Pc12 joins after the chase of 311; arms floor 4's 420.
#include "events/story/0300/Story0300.h"

namespace {

constexpr EventPicture kPictures[] = {
    {0, "img1/Event/Alert.png"},
    {1, "img1/Event/Join1.png"},
    {2, "img1/Event/Join2.png"},
};

// Thirty-three speakers, one for each phase of Lines(10, 330). The first is 0, and kPortraits10
// has no entry for 10.
constexpr int kSpeakers10[] = {0, 1, 2, 12, 4, 2, 12, 2, 12, 2, 4,  3, 12, 1, 12, 12, 1,
                               12, 3, 4, 12, 12, 2, 1, 12, 4, 4, 2, 12, 4, 1,  2, 12};
constexpr ScriptPortrait kPortraits10[] = {{20, 10, 1},  {30, 11, 2},  {40, 0, 12},  {50, 10, 4},
                                           {120, 11, 3}, {140, 10, 1}, {200, 10, 4}, {230, 11, 2},
                                           {240, 10, 1}, {260, 10, 4}, {310, 10, 1}};
// Three speakers for Lines(360, 380).
constexpr int kSpeakers360[] = {4, 3, 4};
constexpr ScriptPortrait kPortraits360[] = {{360, 10, 4}, {370, 11, 3}};
constexpr FlagWrite kArms[] = {{420, 1}};

// Banner(340, 12) and Recruit(12) name the same character. The lines pick up again at 360, and
// Finish(390) writes 420 and recruits in the same row.
constexpr ScriptRow kRows[] = {
    Wait(0, 20),
    Lines(10, 330, kSpeakers10, kPortraits10),
    Banner(340, 12),
    Lines(360, 380, kSpeakers360, kPortraits360),
    Finish(390).Writes(kArms).Recruit(12).AtFrame1(),
};

}  // namespace

const EventScript CEvent312::Script = {
    .constants = {.trigger = 1, .symbol = 5, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = kPictures,
    .pictureCount = std::size(kPictures),
    .closingPhases = {390, -1, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};

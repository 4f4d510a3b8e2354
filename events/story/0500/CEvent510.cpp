// Pc21 asks for a lost tool among the scrap the party carries and joins for it: the three key
// items go whatever their counts, and three later floors are armed.
#include "events/story/0500/Story0500.h"

namespace {

constexpr EventPicture kPictures[] = {
    {0, "img1/Event/Alert.png"},
    {1, "img1/Event/Join1.png"},
    {2, "img1/Event/Join2.png"},
};

constexpr int kSpeakers[] = {21, 1,  3,  21, 3,  21, 2,  21, 21, 2,  21, 21, 21, 3,  21, 21, 2,  21, 21, 21,
                             1,  2,  21, 21, 21, 2,  21, 1,  21, 2,  3,  1,  2,  2,  21, 21, 1,  21, 2,  21, 21};
constexpr ScriptPortrait kPortraits[] = {{10, 0, 21}, {20, 11, 1}, {30, 10, 3}, {70, 1, 2}};
constexpr FlagWrite kArms[] = {{1111, 1}, {1310, 1}, {1410, 1}};
constexpr ScriptItem kTakes[] = {{ITEM_CLEAR, 823}, {ITEM_CLEAR, 822}, {ITEM_CLEAR, 821}};

constexpr ScriptRow kRows[] = {
    Wait(0, 20),
    Lines(10, 410, kSpeakers, kPortraits),
    Banner(420, 21),
    Finish(440).Writes(kArms).Items(kTakes).Recruit(21),
};

}  // namespace

const EventScript CEvent510::Script = {
    .constants = {.trigger = 1, .symbol = 5, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = kPictures,
    .pictureCount = std::size(kPictures),
    .closingPhases = {440, -1, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};

// Pc10's scene: the long form needs Pc10 to have fought 100 battles; until then a short talk
// repeats and the event stays armed.
#include "events/story/0300/Story0300.h"

namespace {

constexpr EventPicture kPictures[] = {
    {0, "img1/Event/Alert.png"},
};

constexpr ScriptBranch kBattleCountTest[] = {IfBattleCount(10, CMP_GE, 100, 200), Otherwise(10)};
constexpr int kSpeakers10[] = {2, 1, 2, 1, 2, 1, 2};
constexpr ScriptPortrait kPortraits10[] = {{10, 11, 2}, {20, 10, 1}};
constexpr int kSpeakers200[] = {2, 10, 10, 1, 10, 10, 1, 10, 10, 2, 10};
constexpr ScriptPortrait kPortraits200[] = {{200, 11, 2}, {210, 10, 10}, {230, 1, 1}};
constexpr int kSpeakers330[] = {10, 2, 1, 10, 1, 2, 10, 1};

constexpr ScriptRow kRows[] = {
    Wait(0, 20).Branches(kBattleCountTest),
    Lines(10, 70, kSpeakers10, kPortraits10),
    EndWithoutFlags(80),
    Lines(200, 300, kSpeakers200, kPortraits200),
    // A white flash over the whole frame.
    FadeRow(310, White(0, 4), 30),
    FadeRow(320, White(255, -12), 80),
    Lines(330, 400, kSpeakers330),
    Finish(410),
};

}  // namespace

const EventScript CEvent318::Script = {
    .constants = {.trigger = 1, .symbol = 5, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = kPictures,
    .pictureCount = std::size(kPictures),
    .closingPhases = {80, 410, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};

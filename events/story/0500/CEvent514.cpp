// Pc12's talk: short until Pc12 has begun 100 battles in the front row (the event stays armed),
// then the long one, which closes the event and arms floor 6's 611.
#include "events/story/0500/Story0500.h"

namespace {

constexpr EventPicture kPictures[] = {
    {0, "img1/Event/Alert.png"},
};

constexpr ScriptBranch kLongTalk[] = {IfBattleCount(12, CMP_GE, 100, 200)};
constexpr int kSpeakersShort[] = {12, 1, 12, 12, 2};
constexpr int kSpeakersLong[] = {12, 12, 1, 12, 2, 2, 1, 2, 12};
constexpr ScriptPortrait kPortraits[] = {{10, 1, 12},  {20, 10, 1},  {50, 11, 2},
                                         {200, 1, 12}, {220, 10, 1}, {240, 11, 2}};
constexpr FlagWrite kArms611[] = {{611, 1}};

constexpr ScriptRow kRows[] = {
    Wait(0, 20).Branches(kLongTalk),
    Lines(10, 50, kSpeakersShort, kPortraits),
    EndWithoutFlags(60),
    Lines(200, 280, kSpeakersLong, kPortraits),
    Finish(290).Writes(kArms611),
};

}  // namespace

const EventScript CEvent514::Script = {
    .constants = {.trigger = 1, .symbol = 5, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = kPictures,
    .pictureCount = std::size(kPictures),
    .closingPhases = {60, 290, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};

// Pc12 notices something on the floor: short until Pc12 has begun 150 battles in the front row
// (the event stays armed), then the long talk, which closes it and arms floor 7's 711.
#include "events/story/0600/Story0600.h"

namespace {

constexpr EventPicture kPictures[] = {
    {0, "img1/Event/Alert.png"},  // never drawn
};

constexpr ScriptBranch kLongTalk[] = {IfBattleCount(12, CMP_GE, 150, 200)};
constexpr int kSpeakersShort[] = {12, 1, 12, 12, 2};
constexpr int kSpeakersLong[] = {12, 12, 1, 12, 2, 12, 1, 12};
constexpr ScriptPortrait kPortraits[] = {{10, 1, 12},  {20, 10, 1},  {50, 11, 2},
                                         {200, 1, 12}, {220, 10, 1}, {240, 11, 2}};
constexpr FlagWrite kArms711[] = {{711, 1}};

constexpr ScriptRow kRows[] = {
    Wait(0, 20).Branches(kLongTalk),
    Lines(10, 50, kSpeakersShort, kPortraits),
    EndWithoutFlags(60),
    Lines(200, 270, kSpeakersLong, kPortraits),
    Finish(280).Writes(kArms711),
};

}  // namespace

const EventScript CEvent611::Script = {
    .constants = {.trigger = 1, .symbol = 5, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = kPictures,
    .pictureCount = std::size(kPictures),
    .closingPhases = {60, 280, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};

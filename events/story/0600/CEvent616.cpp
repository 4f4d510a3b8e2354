// Pc34 again: without item 29 a short talk that leaves the event armed; with one, the long talk
// takes it and arms floor 9's 910.
#include "events/story/0600/Story0600.h"

namespace {

constexpr EventPicture kPictures[] = {
    {0, "img1/Event/Alert.png"},  // never drawn
};

constexpr ScriptBranch kHasItem29[] = {IfItemCount(29, CMP_GE, 1, 200)};
constexpr int kSpeakersShort[] = {34, 1, 2, 1, 34};
constexpr int kSpeakersLong[] = {34, 1, 2, 2, 2, 2};
constexpr int kSpeakers270[] = {1, 2, 1};
constexpr ScriptPortrait kPortraits[] = {{10, 0, 34},  {20, 10, 1},  {30, 11, 2},
                                         {200, 0, 34}, {210, 10, 1}, {220, 11, 2}, {240, 0, 0}};
constexpr FlagWrite kArms910[] = {{910, 1}};
constexpr ScriptItem kTakes29[] = {{ITEM_TAKE, 29, 1}};

constexpr ScriptRow kRows[] = {
    Wait(0, 20).Branches(kHasItem29),
    Lines(10, 50, kSpeakersShort, kPortraits),
    EndWithoutFlags(60),
    Lines(200, 250, kSpeakersLong, kPortraits),
    Line(260, 2).LineAt(60),
    Lines(270, 290, kSpeakers270),
    Finish(300).Writes(kArms910).Items(kTakes29),
};

}  // namespace

const EventScript CEvent616::Script = {
    .constants = {.trigger = 1, .symbol = 5, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = kPictures,
    .pictureCount = std::size(kPictures),
    .closingPhases = {60, 300, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};

// The blocker: a short talk until the boss of 111 is beaten, then the way opens for good.
#include "events/story/0100/Story0100.h"

namespace {

constexpr EventPicture kPictures[] = {
    {0, "img1/Event/Alert.png"},  // loaded and never drawn
};

constexpr ScriptPortrait kPortraits20[] = {{20, 10, 1}};
constexpr ScriptBranch kAfter20[] = {IfFlag(111, CMP_EQ, 2, 200), IfFlag(112, CMP_EQ, 2, 100), Otherwise(30)};
constexpr int kSpeakers100[] = {2, 1};
constexpr ScriptPortrait kPortraits100[] = {{100, 11, 2}};
constexpr int kSpeakers200[] = {2, 1, 4, 1, 6, 2, 6};
constexpr ScriptPortrait kPortraits200[] = {{200, 11, 2}, {220, 1, 4}, {240, 0, 6}};
// The block lifts in the flash, halfway through the line.
constexpr FlagWrite kOpened[] = {{kOwnFlag, 2}};
constexpr int kSpeakers280[] = {6, 4, 2, 1};

constexpr ScriptRow kRows[] = {
    Wait(0, 20),
    Line(10, 0),
    Line(20, 1).Portraits(kPortraits20).Branches(kAfter20),
    EndWithoutFlags(30),
    Lines(100, 110, kSpeakers100, kPortraits100),
    EndWithoutFlags(120),
    Lines(200, 260, kSpeakers200, kPortraits200),
    Line(270, 6).FlagsOn(15, kOpened).Fade(From(White(455, -10), 15)).Bound(39),
    Lines(280, 310, kSpeakers280),
    EndWithoutFlags(320),
};

}  // namespace

const EventScript CEvent114::Script = {
    .constants = {.trigger = 3, .symbol = 6, .mark = 1},
    .frame = FRAME_LABYRINTH,
    .pictures = kPictures,
    .pictureCount = std::size(kPictures),
    .closingPhases = {30, 120, 320},
    .rows = kRows,
    .rowCount = std::size(kRows),
};

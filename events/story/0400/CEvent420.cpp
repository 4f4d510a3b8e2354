// Pc12's talk: the long form needs Pc12 to have fought 50 battles and Pc11's challenge (320) to
// be done; until then a short talk repeats and the event stays armed.
#include "events/story/0400/Story0400.h"

namespace {

constexpr EventPicture kPictures[] = {
    {0, "img1/Event/Alert.png"},
};

// The count is read whether or not Pc12 has joined: one who never fought has 0.
constexpr ScriptBranch kLongForm[] = {IfBattleCount(12, CMP_LT, 50, 10), IfFlag(320, CMP_LT, 2, 10), Otherwise(200)};
constexpr int kSpeakers10[] = {12, 1, 12, 12, 2};
constexpr ScriptPortrait kPortraits10[] = {{10, 1, 12}, {20, 10, 1}, {50, 11, 2}};
constexpr int kSpeakers200[] = {12, 12, 1, 12, 1, 2, 12, 1, 12, 1, 12, 1, 2, 1};
constexpr ScriptPortrait kPortraits200[] = {{200, 1, 12}, {220, 10, 1}, {250, 11, 2}};
constexpr FlagWrite kArms[] = {{514, 1}};

constexpr ScriptRow kRows[] = {
    Wait(0, 20).Branches(kLongForm),
    Lines(10, 50, kSpeakers10, kPortraits10),
    EndWithoutFlags(60),
    Lines(200, 330, kSpeakers200, kPortraits200),
    Finish(340).Writes(kArms),
};

}  // namespace

const EventScript CEvent420::Script = {
    .constants = {.trigger = 1, .symbol = 5, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = kPictures,
    .pictureCount = std::size(kPictures),
    .closingPhases = {60, 340, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};

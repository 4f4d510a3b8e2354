// The plant blocker: it stops the party at its cell and explains itself each time, until the
// guest battle of 319 marks it done.
#include "events/story/0300/Story0300.h"

namespace {

constexpr EventPicture kPictures[] = {
    {0, "img1/Event/Alert.png"},
};

constexpr int kSpeakers10[] = {1, 4, 6, 6};
constexpr ScriptPortrait kPortraits10[] = {{10, 10, 1}, {20, 0, 4}, {30, 11, 6}};
// Pc09 has a word of her own only while her mark is exactly 1.
constexpr ScriptBranch kPc09Joined[] = {IfRecruited(9, CMP_EQ, 1, 100), Otherwise(200)};
constexpr int kSpeakers100[] = {9, 6, 4, 9};
constexpr ScriptPortrait kPortraits100[] = {{100, 1, 9}};

constexpr ScriptRow kRows[] = {
    Wait(0, 20),
    Lines(10, 40, kSpeakers10, kPortraits10).Branches(kPc09Joined).Then(200),
    Lines(100, 130, kSpeakers100, kPortraits100).Then(200),
    Line(200, 4),
    EndWithoutFlags(210),
};

}  // namespace

const EventScript CEvent326::Script = {
    .constants = {.trigger = 3, .symbol = 13, .mark = 1},
    .frame = FRAME_LABYRINTH,
    .pictures = kPictures,
    .pictureCount = std::size(kPictures),
    .closingPhases = {210, -1, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};

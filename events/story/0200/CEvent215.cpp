// An ambush of five field enemies; arms floor 3's 311.
#include "events/story/0200/Story0200.h"

namespace {

constexpr EventPicture kPictures[] = {
    {0, "img1/Event/Alert.png"},  // not drawn
};

constexpr int kSpeakers10[] = {4, 1, 4, 12, 1, 2, 12, 2};
constexpr ScriptPortrait kPortraits10[] = {{10, 11, 4}, {20, 10, 1}, {60, 11, 2}, {80, 11, 2}};
constexpr int kSpeakers110[] = {1, 4};
constexpr ScriptPortrait kPortraits110[] = {{120, 11, 4}};
// A retry brings all five back at tier 1: the retry record keeps ids, not tiers.
constexpr EventEnemy kAmbush[] = {{12, 110, 1}, {13, 106, 2}, {14, 110, 1}, {15, 103, 2}, {16, 103, 2}};
constexpr ScriptPortrait kPortraits140[] = {{140, 11, 2, 120}};
constexpr int kSpeakers150[] = {4, 1, 2, 4};
constexpr ScriptPortrait kPortraits150[] = {{150, 10, 4}, {160, 1, 1}};
constexpr FlagWrite kArms[] = {{311, 1}};

constexpr ScriptRow kRows[] = {
    Wait(0, 20),
    Lines(10, 80, kSpeakers10, kPortraits10),
    Line(90, 12).Bound(59),
    Line(100, 2).LineAt(60),  // until then the line of 90 stays in the box
    Lines(110, 120, kSpeakers110, kPortraits110),
    Battle(130, 210, kAmbush),
    ResumeNoRecord(140).BlankLine().LineAt(120).Speaker(2).Portraits(kPortraits140),
    Lines(150, 180, kSpeakers150, kPortraits150),
    Finish(190).Writes(kArms),
};

}  // namespace

const EventScript CEvent215::Script = {
    .constants = {.trigger = 1, .symbol = 7, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = kPictures,
    .pictureCount = std::size(kPictures),
    .closingPhases = {190, -1, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};

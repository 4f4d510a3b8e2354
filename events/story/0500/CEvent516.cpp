// The first of the stones: its picture slides in and stays through the talk, its guardian (enemy
// 9070) is fought, and the stone is carried off as item 841 when none is held yet.
#include "events/story/0500/Story0500.h"
#include "events/story/GuardianRows.h"

namespace {

constexpr EventPicture kPictures[] = {
    {0, "img1/Event/Alert.png"},
    {1, "img1/Event/Join1.png"},  // never drawn
    {2, "img1/Event/Join2.png"},
    {3, "img1/Event/EventGraph09.png"},
};

constexpr int kSpeakers10[] = {2, 1};
constexpr int kSpeakers40[] = {2, 1, 2, 1, 2, 1};
constexpr int kSpeakers120[] = {2, 1, 3, 1, 2, 3, 2, 3, 1};
constexpr ScriptPortrait kPortraits[] = {{10, 11, 2}, {20, 10, 1}, {120, 11, 2}, {140, 1, 3}};
constexpr EventEnemy kGuardian[] = {{13, 9070, 1}};
constexpr ScriptPortrait kPortraits110[] = {{110, 10, 1, 120}};
constexpr ScriptItem kStone[] = {{ITEM_GIVE_ONCE, 841}};

constexpr ScriptRow kRows[] = {
    Wait(0, 20),
    Lines(10, 20, kSpeakers10, kPortraits),
    GuardianSlideIn(30),
    WithGuardian(Lines(40, 90, kSpeakers40)),
    GuardianBattle(100, kGuardian),
    Resume(110, 9070).LineAt(120).Speaker(1).Portraits(kPortraits110),
    Lines(120, 200, kSpeakers120, kPortraits),
    ItemNotice(210),
    Finish(230).Items(kStone),
};

}  // namespace

const EventScript CEvent516::Script = {
    .constants = {.trigger = 1, .symbol = 7, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = kPictures,
    .pictureCount = std::size(kPictures),
    .closingPhases = {230, -1, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};

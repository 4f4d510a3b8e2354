// Floor 16's boss (9160): the party's level is recorded and seal 852 given, once. The talk before
// the battle skips a phase: 60 goes on to 80.
#include "events/story/1600/Story1600.h"

namespace {

constexpr int kSpeakers20[] = {1, 2, 1, 2};
constexpr int kSpeakers100[] = {1, -1, 2};
constexpr int kSpeakers150[] = {1, 2};
constexpr ScriptPortrait kPortraits[] = {{10, 11, 2}, {20, 10, 1}, {90, 11, 2, 120}, {100, 10, 1}};
constexpr EventEnemy kBoss[] = {{13, 9160, 1}};
// A seal already held is not given twice.
constexpr ScriptItem kSeal[] = {{ITEM_GIVE_ONCE, 852}};

constexpr ScriptRow kRows[] = {
    Wait(0, 20),
    Line(10, 2).LineAt(20).Portraits(kPortraits),
    Lines(20, 50, kSpeakers20, kPortraits),
    Line(60, 1).Then(80),
    Battle(80, 210, kBoss),
    Resume(90, 9160).LineAt(120).Speaker(2).Portraits(kPortraits),
    Lines(100, 120, kSpeakers100, kPortraits),
    ItemNotice(130, kItemGotFormat, 852),
    Lines(150, 160, kSpeakers150),
    Finish(170).Items(kSeal),
};

}  // namespace

const EventScript CEvent1613::Script = {
    .constants = {.trigger = 1, .symbol = 7, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = storyshapes::kAlertAndJoin,
    .pictureCount = std::size(storyshapes::kAlertAndJoin),
    .closingPhases = {170, -1, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};

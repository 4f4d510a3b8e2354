// The guardian of floor 15's seal (9150): the party's level is recorded and seal 851 given, once.
#include "events/story/1500/Story1500.h"

namespace {

constexpr int kSpeakers20[] = {1, 2, 1, 2, 1, 2};
constexpr int kSpeakers100[] = {1, -1, 2};
constexpr int kSpeakers150[] = {1, 2};
constexpr ScriptPortrait kPortraits[] = {{10, 11, 2}, {20, 10, 1}, {90, 11, 2, 120}, {100, 10, 1}};
constexpr EventEnemy kGuardian[] = {{13, 9150, 1}};
// A seal already held is not given twice.
constexpr ScriptItem kSeal[] = {{ITEM_GIVE_ONCE, 851}};

constexpr ScriptRow kRows[] = {
    Wait(0, 20),
    Line(10, 2).LineAt(20).Portraits(kPortraits),
    Lines(20, 70, kSpeakers20, kPortraits),
    Battle(80, 210, kGuardian),
    Resume(90, 9150).LineAt(120).Speaker(2).Portraits(kPortraits),
    Lines(100, 120, kSpeakers100, kPortraits),
    ItemNotice(130, kItemGotFormat, 851),
    Lines(150, 160, kSpeakers150),
    Finish(170).Items(kSeal),
};

}  // namespace

const EventScript CEvent1510::Script = {
    .constants = {.trigger = 1, .symbol = 7, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = storyshapes::kAlertAndJoin,
    .pictureCount = std::size(storyshapes::kAlertAndJoin),
    .closingPhases = {170, -1, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};

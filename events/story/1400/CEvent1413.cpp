// Floor 14's boss (9140): the party's level is recorded and the seal item 850 is given, once.
#include "events/story/1400/Story1400.h"

namespace {

constexpr int kSpeakers20[] = {2, 1, 4, 2, 4, 1};
constexpr int kSpeakers100[] = {-1, 4, 1, 2};
constexpr int kSpeakers160[] = {4, 1, 2, 4, 1, 2, 1, 4, 2};
constexpr ScriptPortrait kPortraits[] = {{10, 10, 1}, {20, 11, 2}, {40, 9, 4}, {90, 11, 1, 120}, {110, 10, 4},
                                         {130, 0, 2}};
constexpr EventEnemy kBoss[] = {{13, 9140, 1}};
// A seal already held is not given twice.
constexpr ScriptItem kSeal[] = {{ITEM_GIVE_ONCE, 850}};

constexpr ScriptRow kRows[] = {
    Wait(0, 20),
    Line(10, 1).LineAt(20).Portraits(kPortraits),
    Lines(20, 70, kSpeakers20, kPortraits),
    Battle(80, 210, kBoss),
    Resume(90, 9140).LineAt(120).Speaker(1).Portraits(kPortraits),
    Lines(100, 130, kSpeakers100, kPortraits),
    ItemNotice(140, kItemGotFormat, 850),
    Lines(160, 240, kSpeakers160),
    Finish(250).Items(kSeal),
};

}  // namespace

const EventScript CEvent1413::Script = {
    .constants = {.trigger = 1, .symbol = 7, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = storyshapes::kAlertAndJoin,
    .pictureCount = std::size(storyshapes::kAlertAndJoin),
    .closingPhases = {250, -1, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};

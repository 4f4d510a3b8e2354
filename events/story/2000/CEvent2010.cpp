// The party faces the first seal guardian; beaten, it shrinks into the key item 853 that opens the boulder at (50, 30) of floor 19. Refused in hard mode above the level of its param.
#include "events/story/2000/Story2000.h"

namespace {

constexpr int kSpeakers20[] = {1, 2, 1, 2, 1};
constexpr int kSpeakers100[] = {1, -1, 2};
constexpr int kSpeakers150[] = {1, 2};
constexpr ScriptPortrait kPortraits[] = {{10, 11, 2}, {20, 10, 1}, {90, 11, 2, 120}, {100, 10, 1}};
constexpr EventEnemy kGuardian[] = {{13, 9200, 1}};
constexpr ScriptItem kKey[] = {{ITEM_GIVE_ONCE, 853}};

constexpr ScriptRow kRows[] = {
    Wait(0, 20),
    Line(10, 2).LineAt(20).Portraits(kPortraits),
    Lines(20, 60, kSpeakers20, kPortraits).Then(80),
    Battle(80, 210, kGuardian),
    Resume(90, 9200).LineAt(120).Speaker(2).Portraits(kPortraits),
    Lines(100, 120, kSpeakers100, kPortraits),
    ItemNotice(130, kItemGotFormat, 853),
    Lines(150, 160, kSpeakers150),
    // A key already held stays as it is.
    Finish(170).Items(kKey),
};

}  // namespace

const EventScript CEvent2010::Script = {
    .constants = {.trigger = 1, .symbol = 7, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = rush::kPictures,
    .pictureCount = std::size(rush::kPictures),
    .closingPhases = {170, -1, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};

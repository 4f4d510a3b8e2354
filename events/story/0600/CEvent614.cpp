// The second stone: its picture slides in and stays through the talk, its guardian (enemy 9071)
// is fought, the notice of key item 842 follows the battle, and the end gives the item when
// none is held yet.
#include "events/story/0600/Story0600.h"
#include "events/story/GuardianRows.h"

namespace {

constexpr EventPicture kPictures[] = {
    {0, "img1/Event/Alert.png"},
    {1, "img1/Event/Join1.png"},  // never drawn
    {2, "img1/Event/Join2.png"},
    {3, "img1/Event/EventGraph10.png"},
};

constexpr int kSpeakers30[] = {2, 11, 2};
constexpr int kSpeakers100[] = {11, 2, 1};
constexpr ScriptPortrait kPortraits[] = {{10, 10, 1},   {30, 11, 2},   {40, 10, 11},
                                         {100, 10, 11}, {110, 11, 2},  {120, 10, 1}};
constexpr EventEnemy kGuardian[] = {{13, 9071, 1}};
constexpr ScriptPortrait kPortraits70[] = {{70, 11, 1, 120}};
constexpr ScriptItem kStone[] = {{ITEM_GIVE_ONCE, 842}};

constexpr ScriptRow kRows[] = {
    Wait(0, 20),
    Line(10, 1).Portraits(kPortraits),
    GuardianSlideIn(20),
    WithGuardian(Lines(30, 50, kSpeakers30, kPortraits)),
    GuardianBattle(60, kGuardian),
    Resume(70, 9071).LineAt(120).Speaker(1).Portraits(kPortraits70),
    ItemNotice(80),
    Lines(100, 120, kSpeakers100, kPortraits),
    Finish(130).Items(kStone),
};

}  // namespace

const EventScript CEvent614::Script = {
    .constants = {.trigger = 1, .symbol = 7, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = kPictures,
    .pictureCount = std::size(kPictures),
    .closingPhases = {130, -1, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};

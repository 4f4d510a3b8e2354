// A stone of the recovery quest (enemy 9073): its picture slides in, the party fights it, and
// special item 844 is the party's, given only while none is held.
#include "events/story/0700/Story0700.h"

namespace {

constexpr EventPicture kPictures[] = {
    {0, "img1/Event/Alert.png"},  // the item notice's strip
    {1, "img1/Event/Join1.png"},  // loaded and never drawn
    {2, "img1/Event/Join2.png"},  // loaded and never drawn
    {3, "img1/Event/EventGraph12.png"},
};

constexpr int kSpeakers20[] = {25, 2, 1};
constexpr int kSpeakers70[] = {2, 1};
constexpr EventEnemy kStone[] = {{13, 9073, 1}};
constexpr int kSpeakers110[] = {25, 2, 1};
constexpr ScriptPortrait kPortraits[] = {{10, 11, 2},  {20, 10, 25}, {40, 9, 1},
                                         {100, 11, 1, 120}, {110, 10, 25}, {120, 9, 2}};
constexpr ScriptItem kItems[] = {{ITEM_GIVE_ONCE, 844}};

constexpr ScriptRow kRows[] = {
    Wait(0, 20),
    Line(10, 2).LineAt(20).Portraits(kPortraits),
    Lines(20, 40, kSpeakers20, kPortraits),
    Wait(50, 80).Picture(floor7::kStoneSlidesIn),
    Line(60, 25).LineAt(30).Picture(floor7::kStone),
    Lines(70, 80, kSpeakers70).Picture(floor7::kStone),
    Battle(90, 210, kStone).Picture(floor7::kStone),
    Resume(100, 9073).LineAt(120).Speaker(1).Portraits(kPortraits),
    Lines(110, 130, kSpeakers110, kPortraits),
    ItemNotice(140),
    Finish(160).Items(kItems),
};

}  // namespace

const EventScript CEvent716::Script = {
    .constants = {.trigger = 1, .symbol = 7, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = kPictures,
    .pictureCount = std::size(kPictures),
    .closingPhases = {160, -1, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};

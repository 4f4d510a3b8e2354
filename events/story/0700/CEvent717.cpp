// The other stone of floor 7 (enemy 9074), the twin of 716: special item 845.
#include "events/story/0700/Story0700.h"

namespace {

// Same set as 716, but with this stone's own image in slot 3, the slot that floor7::kStoneSlidesIn
// and kStone draw.
constexpr EventPicture kPictures[] = {
    {0, "img1/Event/Alert.png"},  // the item notice's strip
    {1, "img1/Event/Join1.png"},  // loaded and never drawn
    {2, "img1/Event/Join2.png"},  // loaded and never drawn
    {3, "img1/Event/EventGraph13.png"},
};

constexpr int kSpeakers10[] = {1, 4, 2};
// Five speakers, one for each phase from 50 to 90.
constexpr int kSpeakers50[] = {1, 4, 2, 4, 2};
constexpr EventEnemy kStone[] = {{13, 9074, 1}};
constexpr int kSpeakers120[] = {2, 1};
// Pc04 comes in on frame 120 of phase 110, the frame that Resume's LineAt(120) waits for after the
// battle.
constexpr ScriptPortrait kPortraits[] = {{10, 10, 1},       {20, 11, 4},  {30, 9, 2},
                                         {110, 10, 4, 120}, {120, 11, 2}, {130, 9, 1}};
// Item 845 is given only while the party holds none, as in 716.
constexpr ScriptItem kItems[] = {{ITEM_GIVE_ONCE, 845}};

constexpr ScriptRow kRows[] = {
    Wait(0, 20),
    Lines(10, 30, kSpeakers10, kPortraits).LineAt(20),
    Wait(40, 80).Picture(floor7::kStoneSlidesIn),
    Lines(50, 90, kSpeakers50).LineAt(20).Picture(floor7::kStone),
    Battle(100, 210, kStone).Picture(floor7::kStone),
    Resume(110, 9074).LineAt(120).Speaker(4).Portraits(kPortraits),
    Lines(120, 130, kSpeakers120, kPortraits),
    ItemNotice(140),
    Finish(160).Items(kItems),
};

}  // namespace

// Only phase 160 closes; symbol 7 matches 716 and the other events here that hold a battle.
const EventScript CEvent717::Script = {
    .constants = {.trigger = 1, .symbol = 7, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = kPictures,
    .pictureCount = std::size(kPictures),
    .closingPhases = {160, -1, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};

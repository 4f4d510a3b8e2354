// The rescue of Pc23 from enemy 9050: after the battle Pc23 hands over item 839 and joins, and
// floor 6's first story event is armed.
#include "events/story/0500/Story0500.h"

namespace {

constexpr EventPicture kPictures[] = {
    {0, "img1/Event/Alert.png"},
    {1, "img1/Event/Join1.png"},
    {2, "img1/Event/Join2.png"},
};

constexpr int kSpeakers10[] = {2, 2, 1, 1, 23, 2, 4, 1, 2, 23, 2};
constexpr ScriptPortrait kPortraits[] = {{10, 11, 2},  {30, 10, 1},  {50, 0, 23}, {70, 10, 4},
                                         {80, 10, 1},  {140, 10, 1}, {150, 11, 2}};
constexpr EventEnemy kBoss[] = {{13, 9050, 1}};
constexpr ScriptPortrait kPortraits130[] = {{130, 0, 23, 120}};
constexpr int kSpeakers140[] = {1, 2, 23, 2, 2, 23};
constexpr int kSpeakers220[] = {1, 2, 23, 2, 23, 1, 23, 23, 1, 2, 23};
constexpr FlagWrite kArms610[] = {{610, 1}};
constexpr ScriptItem kGift[] = {{ITEM_GIVE_ONCE, 839}};

constexpr ScriptRow kRows[] = {
    Wait(0, 20),
    Lines(10, 110, kSpeakers10, kPortraits),
    Battle(120, 210, kBoss),
    Resume(130, 9050).LineAt(120).Speaker(23).Portraits(kPortraits130),
    Lines(140, 190, kSpeakers140, kPortraits),
    // The notice names item 839; the item itself comes with the end.
    ItemNotice(200),
    Lines(220, 320, kSpeakers220),
    Banner(330, 23),
    Finish(350).Items(kGift).Writes(kArms610).Recruit(23),
};

}  // namespace

const EventScript CEvent511::Script = {
    .constants = {.trigger = 1, .symbol = 7, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = kPictures,
    .pictureCount = std::size(kPictures),
    .closingPhases = {350, -1, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};

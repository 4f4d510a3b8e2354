// Pc09 hands over item 817; marks the reminder 113 done and arms the boss 111 and floor 2's 210.
#include "events/story/0100/Story0100.h"

namespace {

constexpr EventPicture kPictures[] = {
    {0, "img1/Event/Alert.png"},
};

// Twenty-four entries for Lines(10, 240), one per phase in steps of 10; the two entries of 0 fall
// on phases 10 and 50.
constexpr int kSpeakers10[] = {0, 3, 1, 2, 0, 9, 1, 2, 9, 2, 1, 3, 9, 4, 1, 9, 2, 9, 9, 3, 2, 9, 4, 9};
constexpr ScriptPortrait kPortraits10[] = {{20, 11, 3},  {30, 10, 1},  {40, 11, 2},  {60, 0, 9},
                                           {120, 11, 3}, {140, 10, 4}, {150, 11, 1}, {170, 10, 2},
                                           {200, 10, 3}, {210, 11, 2}, {230, 1, 4}};
// Both entries are on phase 250, at frames 1 and 10, and both come before the line that LineAt(30)
// places.
constexpr ScriptPortrait kPortraits250[] = {{250, 1, 0, 1}, {250, 10, 4, 10}};
constexpr int kSpeakers260[] = {4, 2};
constexpr int kSpeakers300[] = {9, 4, 4, 9, 9};
// The 80 matches the row's LineAt(80), and White(320, -4) loses 4 a step, so 320 / 4 = 80 steps,
// the same count.
constexpr ScriptPortrait kPortraits360[] = {{360, 0, 0, 1}, {360, 10, 1, 80}};
constexpr int kSpeakers370[] = {3, 4, 1, 2};
constexpr ScriptPortrait kPortraits370[] = {{370, 11, 3}, {380, 10, 4}, {390, 11, 1}, {400, 10, 2}};
// Value 2 is the value that 114's branches test for 111 and 112, while 1 is the value the other
// events write when they arm an event.
constexpr FlagWrite kEnd[] = {{113, 2}, {111, 1}, {210, 1}};
// Marked obtained in any case; a count already held stays as it is.
constexpr ScriptItem kItems[] = {{ITEM_OBTAIN, 817}, {ITEM_GIVE_ONCE, 817}};

constexpr ScriptRow kRows[] = {
    Wait(0, 20),
    Lines(10, 240, kSpeakers10, kPortraits10),
    Line(250, 4).LineAt(30).Portraits(kPortraits250),
    Lines(260, 270, kSpeakers260),
    // Announced here, given only at the end.
    ItemNotice(280, kItemGotFormat, 817).Out(40, 10),
    Lines(300, 340, kSpeakers300),
    Line(350, 2).Fade(White(0, 10)).Bound(kNoDecide).EndsOn(30),
    Line(360, 1).LineAt(80).Fade(White(320, -4)).Portraits(kPortraits360),
    Lines(370, 400, kSpeakers370, kPortraits370),
    Finish(410).OwnFlagFirst().Writes(kEnd).Items(kItems),
};

}  // namespace

const EventScript CEvent112::Script = {
    .constants = {.trigger = 1, .symbol = 5, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = kPictures,
    .pictureCount = std::size(kPictures),
    .closingPhases = {410, -1, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};

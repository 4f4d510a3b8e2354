// The second of Pc30 and Pc31 catches up with the party: the one floor 7 did not bring, by
// floor 5's choice at 513 (Pc31 when Pc16 went with the party, flag exactly 2; Pc30 otherwise).
#include "events/story/1100/Story1100.h"

namespace {

constexpr ScriptBranch kByChoice[] = {IfFlag(513, CMP_EQ, 2, 10), Otherwise(300)};

// The cut to the newcomer: black over 64 frames, held, gone again by frame 160; the box and the
// portraits leave on frame 70, the newcomer stands there from frame 180 and speaks on 220.
constexpr ScriptFade kSceneCut[] = {
    Frames(Black(0, 4), 1, 79),
    From(Black(640, -4), 80),
};

constexpr int kSpeakers40[] = {31, 2, 31, 2, 17, 31, 31, 2, 31, 30, 31, 30, 31, 1, 2, 31};
constexpr int kSpeakers340[] = {30, 2, 16, 30, 30, 1, 30, 2, 30, 16, 30, 1, 30,
                                16, 30, 1, 30, 30, 1, 2, 30, 1, 16, 30, 30};
constexpr ScriptPortrait kPortraits[] = {
    {10, 11, 2},  {20, 10, 1},  {30, kAllSlots, 0, 70}, {30, kHideBox, 0, 70}, {30, 0, 31, 180},
    {50, 11, 2},  {80, 9, 17},  {130, 9, 30},
    {300, 11, 2}, {310, 10, 1}, {330, kAllSlots, 0, 70}, {330, kHideBox, 0, 70}, {330, 0, 30, 180},
    {350, 11, 2}, {360, 10, 16}, {390, 9, 1},
};

constexpr ScriptRow kRows[] = {
    Wait(0, 20).Branches(kByChoice),
    Line(10, 2).LineAt(20).Portraits(kPortraits),
    Line(20, 1).Portraits(kPortraits),
    Line(30, 31).LineAt(220).Portraits(kPortraits).Flashes(kSceneCut),
    Lines(40, 190, kSpeakers40, kPortraits),
    Banner(200, 31),
    Finish(220).Recruit(31),
    Line(300, 2).LineAt(20).Portraits(kPortraits),
    Line(310, 1).Portraits(kPortraits).Then(330),
    Line(330, 30).LineAt(220).Portraits(kPortraits).Flashes(kSceneCut),
    Lines(340, 580, kSpeakers340, kPortraits),
    Banner(590, 30),
    Finish(610).Recruit(30),
};

}  // namespace

const EventScript CEvent1110::Script = {
    .constants = {.trigger = 1, .symbol = 5, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = floor11::kAlertAndBanner,
    .pictureCount = std::size(floor11::kAlertAndBanner),
    .closingPhases = {220, 610, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};

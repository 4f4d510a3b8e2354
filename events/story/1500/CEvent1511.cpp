// Pc44 meets the party, tests it (9151), the party's level is recorded, and she joins.
#include "events/story/1500/Story1500.h"

namespace {

// An own picture list holding just the two join pictures, ids 1 and 2, as in 1412.
constexpr EventPicture kPictures[] = {
    {1, "img1/Event/Join1.png"},
    {2, "img1/Event/Join2.png"},
};

// Eighteen speakers for the eighteen phases 20 to 190; kSpeakers220 likewise gives nine for phases
// 220 to 300.
constexpr int kSpeakers20[] = {44, 2, 42, 44, 1, 44, 2, 42, 44, 1, 44, 42, 2, 44, 1, 44, 2, 44};
constexpr int kSpeakers220[] = {44, 2, 1, 42, 44, 2, 1, 42, 44};
// After the battle Pc44 returns to slot 0 on frame 120 of phase 210, when the Resume line starts;
// the other three portraits return one phase at a time, from 230 to 250.
constexpr ScriptPortrait kPortraits[] = {{10, 10, 1},  {20, 0, 44},  {30, 11, 2},  {40, 9, 42},
                                         {210, 0, 44, 120}, {230, 11, 2}, {240, 10, 1}, {250, 9, 42}};
constexpr EventEnemy kPc44[] = {{13, 9151, 1}};

constexpr ScriptRow kRows[] = {
    Wait(0, 20),
    Line(10, 1).LineAt(20).Portraits(kPortraits),
    Lines(20, 190, kSpeakers20, kPortraits),
    Battle(200, 220, kPc44),
    Resume(210, 9151).LineAt(120).Speaker(44).Portraits(kPortraits),
    Lines(220, 300, kSpeakers220, kPortraits),
    Banner(310, 44),
    Finish(330).Recruit(44),
};

}  // namespace

const EventScript CEvent1511::Script = {
    .constants = {.trigger = 1, .symbol = 7, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = kPictures,
    .pictureCount = std::size(kPictures),
    .closingPhases = {330, -1, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};

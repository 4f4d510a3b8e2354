// On the far side of the wall Pc42 tests the party (9141), the party's level is recorded, and
// she joins.
#include "events/story/1400/Story1400.h"

namespace {

// An own picture list in place of a shared one, holding just the two join pictures, under ids 1
// and 2.
constexpr EventPicture kPictures[] = {
    {1, "img1/Event/Join1.png"},
    {2, "img1/Event/Join2.png"},
};

// One speaker for each phase that Lines(20, 100) covers, 20 to 100 in steps of ten: nine names for
// nine phases, so adding a line means adding a phase.
constexpr int kSpeakers20[] = {2, 42, 6, 1, 42, 2, 6, 42, 1};
constexpr int kSpeakers130[] = {6, 42, 2};
// Pc42 comes back in slot 0 on frame 120 of phase 120, the frame its Resume line starts.
constexpr ScriptPortrait kPortraits[] = {{10, 0, 42},  {20, 11, 2},  {40, 10, 6},  {50, 9, 1},
                                         {120, 0, 42, 120}, {130, 11, 6}, {150, 10, 2}};
// Pc42's test: enemy 9141 in slot 13 at tier 1, fought in phase 110 with music 220.
constexpr EventEnemy kPc42[] = {{13, 9141, 1}};

constexpr ScriptRow kRows[] = {
    Wait(0, 20),
    Line(10, 42).LineAt(20).Portraits(kPortraits),
    Lines(20, 100, kSpeakers20, kPortraits),
    Battle(110, 220, kPc42),
    Resume(120, 9141).LineAt(120).Speaker(42).Portraits(kPortraits),
    Lines(130, 150, kSpeakers130, kPortraits),
    Banner(160, 42),
    Finish(180).Recruit(42),
};

}  // namespace

const EventScript CEvent1412::Script = {
    .constants = {.trigger = 1, .symbol = 7, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = kPictures,
    .pictureCount = std::size(kPictures),
    .closingPhases = {180, -1, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};

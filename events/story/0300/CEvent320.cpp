// Pc11 challenges the party (enemy 9031) and joins after the battle.
#include "events/story/0300/Story0300.h"

namespace {

constexpr EventPicture kPictures[] = {
    {1, "img1/Event/Join1.png"},
    {2, "img1/Event/Join2.png"},
};

// Six speakers for phases 10 … 60.
constexpr int kSpeakers10[] = {11, 1, 11, 2, 11, 11};
// Phase 70 shows two lines in turn.
constexpr int kSpeakers70[] = {2, 11};
// Nine speakers for phases 80 … 160.
constexpr int kSpeakers80[] = {4, 1, 11, 3, 11, 2, 4, 11, 4};
// Shared by both Lines rows from 10 to 160 and keyed by the first field, the phase; the Line row
// at 70 passes no portraits.
constexpr ScriptPortrait kPortraits[] = {{10, 0, 11},  {20, 10, 1},  {40, 11, 2},  {80, 11, 4},
                                         {110, 10, 3}, {130, 11, 2}, {140, 10, 4}};
// 9031 is also the enemy number passed to Resume at 180.
constexpr EventEnemy kBoss[] = {{13, 9031, 1}};
constexpr ScriptPortrait kPortraits180[] = {{180, 0, 11, 120}};
// Nine speakers for phases 190 … 270.
constexpr int kSpeakers190[] = {4, 11, 11, 1, 11, 2, 11, 1, 11};
constexpr ScriptPortrait kPortraits190[] = {{190, 11, 4}, {220, 10, 1}, {240, 11, 2}};

// No row carries Branches, and 300, where Pc11 is recruited, is the only closing phase.
constexpr ScriptRow kRows[] = {
    Wait(0, 20),
    Lines(10, 60, kSpeakers10, kPortraits),
    Line(70, 2).InTurn(kSpeakers70),
    Lines(80, 160, kSpeakers80, kPortraits),
    Battle(170, 220, kBoss),
    Resume(180, 9031).LineAt(120).Speaker(11).Portraits(kPortraits180),
    Lines(190, 270, kSpeakers190, kPortraits190),
    Banner(280, 11),
    Finish(300).Recruit(11),
};

}  // namespace

const EventScript CEvent320::Script = {
    .constants = {.trigger = 1, .symbol = 7, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = kPictures,
    .pictureCount = std::size(kPictures),
    .closingPhases = {300, -1, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};

// Pc50, who has been turning the doppelgangers against the party, is cornered and beaten in her
// boss form (9410); a long talk after a pause clears up the misunderstanding, and she joins.
#include "events/story/4800/Story4800.h"

namespace {

using namespace deepfloors;

constexpr int kBossForm = 9410;
constexpr EventEnemy kBoss[] = {{13, kBossForm, 1}};

constexpr int kSpeakers20[] = {2, 1, 50, 2, 50, 1, 50, 1, 2, 50, 50, 1, 2, 50};
constexpr int kSpeakers180[] = {50, 1, 1, 50, 50, 2, 1, 50, 50, 1, 2, 50, 1, 2, 1, 1};
constexpr int kSpeakers350[] = {50, 1,  50, 1, 40, 2, 50, 50, 25, 25, 46, 50, 1, 50, 1,  50,
                                1,  2,  50, 1, 50, 50, 50, 50, 1, 50, 50, 1, 2, 1, 50, 1,
                                50, 1,  1,  2, 1, 2,  50, 50, 1, 28, 2,  2,  50, 1, 2};
constexpr ScriptPortrait kPortraits[] = {
    {10, 11, 1},   {20, 10, 2},   {40, 0, 50},   {180, 0, 50},  {190, 11, 1}, {230, 10, 2},
    // The pause: everyone leaves the screen while it is black.
    {340, kAllSlots, 0, 120}, {340, kHideBox, 0, 120},
    {350, 0, 50},  {360, 10, 1},  {390, 11, 40}, {400, 9, 2},   {430, 11, 25}, {450, 10, 46},
    {470, 11, 1},  {760, 10, 28},
};
// Black over everything: 3 a frame up to frame 119, then 720 - 3 x frame, so the screen is fully
// black from frame 85 to frame 155.
constexpr ScriptFade kPause[] = {Frames(Black(0, 3), 1, 119), From(Black(720, -3), 120)};

constexpr ScriptRow kRows[] = {
    Wait(0, 20),
    LateLine(Line(10, 1), 41).Portraits(kPortraits),
    Lines(20, 150, kSpeakers20, kPortraits),
    Battle(160, 221, kBoss),
    // However often the boss form has fallen, its record reads 100; the talk goes on by itself.
    ResumeRecord(170, kBossForm, 100).EndsOn(128),
    Lines(180, 330, kSpeakers180, kPortraits),
    Wait(340, 240).Portraits(kPortraits).Flashes(kPause),
    Lines(350, 810, kSpeakers350, kPortraits),
    Banner(820, 50),
    Finish(840).Recruit(50),
};

}  // namespace

const EventScript CEvent4818::Script = {
    .constants = {.trigger = 1, .symbol = 7, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = storyshapes::kAlertAndJoin,
    .pictureCount = std::size(storyshapes::kAlertAndJoin),
    .closingPhases = {840, -1, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};

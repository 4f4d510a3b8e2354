// Floor 21, events 2110..2113: the four pillars of light. One script for all four; which scene
// a pillar plays follows only from how many are done already: none, the long discovery; one or
// two, a short one; three, the last pillar's, which tells that the boss of floor 20 has grown
// stronger. The pillars share one set of texts, those of 2110.
#pragma once
#include <iterator>

#include "events/script/ScriptRunner.h"
#include "events/story/PostGameShapes.h"
#include "events/story/StoryShapes.h"

namespace pillars {

inline constexpr int kPillars[] = {2110, 2111, 2112, 2113};
inline constexpr int kDoneWork = 0;
inline constexpr ScriptBranch kByDone[] = {
    IfWork(kDoneWork, CMP_EQ, 0, 10),
    IfWork(kDoneWork, CMP_EQ, 3, 1000),
    Otherwise(500),
};

// The lights are added over the box.
inline constexpr ScriptFade Light(int a, int b) { return Flash(255, 255, 255, a, b); }
// Up by one and a half a frame to frame 59, then held at 90.
inline constexpr ScriptFade kTouch[] = {Frames(Halves(Light(0, 1), 1), 1, 59), From(Light(90, 0), 60)};
inline constexpr ScriptFade kGlow[] = {Light(90, 0)};
// 600 frames: up from 90 to full, held, then gone from frame 540.
inline constexpr ScriptFade kVanish[] = {Frames(Light(90, 1), 1, 179), From(Light(540, -1), 180)};
// Up 2 a frame to frame 149, then down 2 a frame.
inline constexpr ScriptFade kShortVanish[] = {Frames(Light(0, 2), 1, 149), From(Light(600, -2), 150)};
inline constexpr ScriptFade kLastNews[] = {Frames(Light(0, 3), 1, 29), From(Light(450, -5), 30)};

inline constexpr int kSpeakers10[] = {1, -1, 2, 1, 44, 29, 2, 1, 44, 29, 1, 0, 0, 1, 2, 1};
inline constexpr int kSpeakers180[] = {44, 1, 29};
inline constexpr int kSpeakers220[] = {2, 2, 29, -1, 1, 2, 1, 2, 1, 29, 44, 1, 29};
inline constexpr int kSpeakers1040[] = {1, 2, 4, 1, 1};
inline constexpr int kSpeakers1100[] = {2, 4, 44, 1, 2, 44, 1, 44, 1, 44, 4, 2, 1, 44};
inline constexpr ScriptPortrait kPortraits[] = {
    {10, 10, 1},   {30, 11, 2},   {50, 0, 44},  {60, 1, 29},  {500, 11, 2},  {510, 10, 1},
    {530, 0, 44},  {1000, 11, 2}, {1010, 10, 1}, {1030, 1, 4}, {1120, 0, 44},
};

inline constexpr ScriptRow kRows[] = {
    Wait(0, 20).CountsDone(kPillars, kDoneWork).Branches(kByDone),
    // The first pillar.
    Lines(10, 160, kSpeakers10, kPortraits),
    Line(170, 1).LineAt(70).Flashes(kTouch),
    Lines(180, 200, kSpeakers180).Flashes(kGlow),
    Line(210, 2).Bound(kNoDecide).EndsOn(600).Flashes(kVanish),
    Lines(220, 340, kSpeakers220),
    Finish(350),
    // The second and third.
    Line(500, 2).Portraits(kPortraits),
    Line(510, 1).Portraits(kPortraits),
    Line(520, 1).LineAt(300).Bound(367).Flashes(kShortVanish),
    Line(530, 44).Portraits(kPortraits),
    Finish(540),
    // The last.
    Line(1000, 2).Portraits(kPortraits),
    Line(1010, 1).Portraits(kPortraits),
    Line(1020, 1).LineAt(300).Bound(367).Flashes(kShortVanish),
    Line(1030, 4).Portraits(kPortraits),
    Lines(1040, 1080, kSpeakers1040),
    Line(1090, 4).LineAt(120).Flashes(kLastNews),
    Lines(1100, 1230, kSpeakers1100, kPortraits),
    Finish(1240),
};

constexpr EventScript PillarScript()
{
    return {.constants = {.trigger = 1, .symbol = 5, .mark = 0},
            .frame = FRAME_LABYRINTH,
            .pictures = nullptr,
            .pictureCount = 0,
            .closingPhases = {350, 540, 1240},
            .rows = kRows,
            .rowCount = static_cast<int>(std::size(kRows)),
            .textsOf = 2110};
}

}  // namespace pillars

DUSK_SCRIPT_EVENT(2110)
DUSK_SCRIPT_EVENT(2111)
DUSK_SCRIPT_EVENT(2112)
DUSK_SCRIPT_EVENT(2113)

// The post-game scenes of the changed floor 21: the wind orb (2115), the book (2116), Pc55's
// trail (2117), item 909 and the way back to the town (2123), and the last scene, which hands the
// game back to the title (2124).
DUSK_SCRIPT_EVENT(2115)
DUSK_SCRIPT_EVENT(2116)
DUSK_SCRIPT_EVENT(2117)
DUSK_SCRIPT_EVENT(2123)
DUSK_SCRIPT_EVENT(2124)

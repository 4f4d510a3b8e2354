// Floor 14: the hint that turns into Pc13's retrieval of item 848 (1410), Pc42 through the wall,
// then met, fought and recruited (1411, 1412), the floor's boss and seal 850 (1413), the silent
// rematch on its cell (1420), the hidden boss (1415) and the two orbs that vanish (1416, 1417).
#pragma once
#include "events/script/ScriptRunner.h"
#include "events/story/StoryShapes.h"

DUSK_SCRIPT_EVENT(1410)
DUSK_SCRIPT_EVENT(1411)
DUSK_SCRIPT_EVENT_WITH_PARAM(1412)
DUSK_SCRIPT_EVENT_WITH_PARAM(1413)
DUSK_SCRIPT_EVENT_WITH_PARAM(1415)
DUSK_SCRIPT_EVENT(1416)
DUSK_SCRIPT_EVENT(1417)
DUSK_SCRIPT_EVENT_WITH_PARAM(1420)

namespace floor14 {

// A hidden boss (1415 here, 1615 on floor 16): five lines, the battle (music 251, slot 13, tier
// 1) with no record written, two lines, then, with the portraits gone from frame 20, a two-line
// notice held back until frame 60 that says a seal on floor 21 is lifted; decide from frame 80.
// Both read the texts of 1415; the end marks the running event's own flag.
inline constexpr int kHiddenBossTexts = 1415;
inline constexpr ScriptPortrait kHiddenBossPortraits[] = {
    {10, 10, 1}, {20, 11, 2}, {70, 11, 2, 120}, {80, 10, 1}, {100, kAllSlots, 0, 20}};
inline constexpr int kHiddenBossSpeakers20[] = {2, 1, 2, 1};
template <int Boss>
inline constexpr EventEnemy kHiddenBoss[] = {{13, Boss, 1}};
template <int Boss>
inline constexpr ScriptRow kHiddenBossRows[] = {
    Wait(0, 20),
    Line(10, 1).LineAt(20).Portraits(kHiddenBossPortraits),
    Lines(20, 50, kHiddenBossSpeakers20, kHiddenBossPortraits),
    Battle(60, 251, kHiddenBoss<Boss>),
    ResumeNoRecord(70).LineAt(120).Speaker(2).Portraits(kHiddenBossPortraits),
    Line(80, 1).Portraits(kHiddenBossPortraits),
    Line(90, 2),
    HeldNotice(100, 3000, 80).Portraits(kHiddenBossPortraits),
    Finish(110),
};
template <int Boss>
constexpr EventScript HiddenBossScript()
{
    return {.constants = {.trigger = 1, .symbol = 7, .mark = 0},
            .frame = FRAME_LABYRINTH,
            .pictures = storyshapes::kAlertAndJoin,
            .pictureCount = static_cast<int>(std::size(storyshapes::kAlertAndJoin)),
            .closingPhases = {110, -1, -1},
            .rows = kHiddenBossRows<Boss>,
            .rowCount = static_cast<int>(std::size(kHiddenBossRows<Boss>)),
            .textsOf = kHiddenBossTexts};
}

// An orb (1416, 1417): a white flash as it vanishes, with a line of narration, then three lines.
// One table for both; each has its own texts and marks its own flag.
inline constexpr ScriptFade kOrbFlash[] = {Frames(Flash(255, 255, 255, 0, 2), 1, 59),
                                           Frames(Flash(255, 255, 255, 555, -5), 60, 119)};
inline constexpr int kOrbSpeakers20[] = {1, 2, 1};
inline constexpr ScriptPortrait kOrbPortraits[] = {{20, 10, 1}, {30, 11, 2}};
inline constexpr ScriptRow kOrbRows[] = {
    Wait(0, 20),
    Line(10, -1).Flashes(kOrbFlash),
    Lines(20, 40, kOrbSpeakers20, kOrbPortraits),
    Finish(50),
};
constexpr EventScript OrbScript()
{
    return {.constants = {.trigger = 3, .symbol = 56, .mark = 1},
            .frame = FRAME_LABYRINTH,
            .pictures = storyshapes::kAlertOnly,
            .pictureCount = static_cast<int>(std::size(storyshapes::kAlertOnly)),
            .closingPhases = {50, -1, -1},
            .rows = kOrbRows,
            .rowCount = static_cast<int>(std::size(kOrbRows))};
}

}  // namespace floor14

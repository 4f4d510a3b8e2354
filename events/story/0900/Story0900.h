// Floor 9, events 910..933: Pc34 who joins for a drink (910, 911), the meetings with Pc45 and
// Pc46 (912, 915), Pc40's boss scene with the two as guest fighters (913), Pc35's wards and the
// guardian (914, 921..924), the plant blockers and their roots (917..920, 925, 926), the gate
// switches (929..932) and the hidden boss far off the story path (933).
#pragma once
#include <iterator>

#include "events/script/ScriptRunner.h"
#include "events/story/GateSwitchGroup.h"
#include "events/story/StoryShapes.h"

namespace floornine {

// A plant blocker of this floor never gives way by itself: pressing against it replays the
// party's resolve to find the root, and only the cut of its root (its flag set to 2) frees the
// cell. The three blockers read the texts of 917.
inline constexpr ScriptPortrait kBlockerPortraits[] = {{10, 10, 1}, {20, 11, 2}, {30, 0, 6}};
inline constexpr int kBlockerSpeakers40[] = {1, 2, 6, 2};
inline constexpr ScriptRow kBlockerRows[] = {
    Wait(0, 20),
    Line(10, 1).LineAt(20).Portraits(kBlockerPortraits),
    Line(20, 2).Portraits(kBlockerPortraits),
    Line(30, 6).Portraits(kBlockerPortraits),
    Lines(40, 70, kBlockerSpeakers40),
    EndWithoutFlags(80),
};
inline constexpr EventScript kBlockerScript = {
    .constants = storyshapes::kPlantBlocker,
    .frame = FRAME_LABYRINTH,
    .pictures = storyshapes::kAlertOnly,
    .pictureCount = static_cast<int>(std::size(storyshapes::kAlertOnly)),
    .closingPhases = {80, -1, -1},
    .rows = kBlockerRows,
    .rowCount = static_cast<int>(std::size(kBlockerRows)),
    .textsOf = 917,
};

// A root: Pc11 cuts it in a short white flash, and its end marks both the root and the blocker
// it feeds as done. The three roots read the texts of 918 and differ only in their blocker.
inline constexpr ScriptPortrait kRootPortraits[] = {{10, 11, 2}, {20, 10, 1}, {30, 0, 11}};
// The cut: white added at 160 on frame 15, 16 less each frame to 16 on frame 24.
inline constexpr ScriptFade kRootCut[] = {Frames(Flash(255, 255, 255, 400, -16), 15, 24)};
inline constexpr int kRootSpeakers50[] = {2, 1};
template <int Blocker>
inline constexpr FlagWrite kRootFrees[] = {{Blocker, 2}};
template <int Blocker>
inline constexpr ScriptRow kRootRows[] = {
    Wait(0, 20),
    Line(10, 2).LineAt(20).Portraits(kRootPortraits),
    Line(20, 1).Portraits(kRootPortraits),
    Line(30, 11).Portraits(kRootPortraits),
    Line(40, 11).Bound(24).Flashes(kRootCut),
    Lines(50, 60, kRootSpeakers50),
    Finish(70).Writes(kRootFrees<Blocker>),
};
template <int Blocker>
constexpr EventScript RootScript()
{
    return {.constants = {.trigger = 1, .symbol = 5, .mark = 0},
            .frame = FRAME_LABYRINTH,
            .pictures = storyshapes::kAlertOnly,
            .pictureCount = static_cast<int>(std::size(storyshapes::kAlertOnly)),
            .closingPhases = {70, -1, -1},
            .rows = kRootRows<Blocker>,
            .rowCount = static_cast<int>(std::size(kRootRows<Blocker>)),
            .textsOf = 918};
}

// A ward that strengthens the guardian: Pc01 erases it in a fading flash and the ward's own
// flag records it. The three wards read the texts of 921.
inline constexpr ScriptPortrait kWardPortraits[] = {{10, 10, 1}, {20, 11, 12}, {30, 0, 2}};
// White added at 200 on frame 10, 5 less each frame to 5 on frame 49.
inline constexpr ScriptFade kWardErased[] = {Frames(Flash(255, 255, 255, 250, -5), 10, 49)};
inline constexpr ScriptRow kWardRows[] = {
    Wait(0, 20),
    Line(10, 1).LineAt(20).Portraits(kWardPortraits),
    Line(20, 12).Portraits(kWardPortraits),
    Line(30, 2).Portraits(kWardPortraits),
    Line(40, 1),
    Line(50, 2).LineAt(100).Flashes(kWardErased),
    Line(60, 1),
    Finish(70),
};
inline constexpr EventScript kWardScript = {
    .constants = {.trigger = 1, .symbol = 5, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = storyshapes::kAlertOnly,
    .pictureCount = static_cast<int>(std::size(storyshapes::kAlertOnly)),
    .closingPhases = {70, -1, -1},
    .rows = kWardRows,
    .rowCount = static_cast<int>(std::size(kWardRows)),
    .textsOf = 921,
};

}  // namespace floornine

DUSK_SCRIPT_EVENT(910)
DUSK_SCRIPT_EVENT(911)
DUSK_SCRIPT_EVENT(912)
DUSK_SCRIPT_EVENT_WITH_PARAM(913)
DUSK_SCRIPT_EVENT(914)
DUSK_SCRIPT_EVENT(915)
DUSK_SCRIPT_EVENT(917)
DUSK_SCRIPT_EVENT(918)
DUSK_SCRIPT_EVENT(919)
DUSK_SCRIPT_EVENT(920)
DUSK_SCRIPT_EVENT(921)
DUSK_SCRIPT_EVENT(922)
DUSK_SCRIPT_EVENT(923)
DUSK_SCRIPT_EVENT_WITH_PARAM(924)
DUSK_SCRIPT_EVENT(925)
DUSK_SCRIPT_EVENT(926)
// The floor's gate switch group: 929 flips the gates 930 and 931; 932 marks every gate cell.
DUSK_GATE_SWITCH(929, 930, 931, 50)
DUSK_GATE(930, 51)
DUSK_GATE(931, 51)
DUSK_GATE_MARKER(932, 52)
DUSK_SCRIPT_EVENT_WITH_PARAM(933)

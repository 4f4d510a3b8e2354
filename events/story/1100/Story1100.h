// Floor 11, events 1110..1145: the burned field (1112), the skirmish across the valley (1114),
// Pc21's dowsing (1111), the recruits of Pc30 or Pc31 (1110) and of Pc48 (1113), the hidden boss
// (1127), three colour-coded gate switch groups (red 1115..1118, cyan 1119..1122, green
// 1123..1126), the cyan orb (1130) and the green orb selector with its inert partners (1140..1145).
#pragma once
#include "events/script/ScriptRunner.h"
#include "events/story/GateSwitchGroup.h"
#include "events/story/StoryShapes.h"

DUSK_SCRIPT_EVENT(1110)
DUSK_SCRIPT_EVENT(1111)
DUSK_SCRIPT_EVENT(1112)
DUSK_SCRIPT_EVENT(1113)
DUSK_SCRIPT_EVENT(1114)
DUSK_SCRIPT_EVENT_WITH_PARAM(1127)
DUSK_SCRIPT_EVENT(1130)
DUSK_SCRIPT_EVENT(1140)
DUSK_SCRIPT_EVENT(1141)
DUSK_SCRIPT_EVENT(1142)
DUSK_SCRIPT_EVENT(1143)
DUSK_SCRIPT_EVENT(1144)
DUSK_SCRIPT_EVENT(1145)

// The three gate groups: switch (flag A, flag B, symbol), two gates, the marker on every gate cell.
DUSK_GATE_SWITCH(1115, 1116, 1117, 56)
DUSK_GATE(1116, 57)
DUSK_GATE(1117, 57)
DUSK_GATE_MARKER(1118, 58)
DUSK_GATE_SWITCH(1119, 1120, 1121, 53)
DUSK_GATE(1120, 54)
DUSK_GATE(1121, 54)
DUSK_GATE_MARKER(1122, 55)
DUSK_GATE_SWITCH(1123, 1124, 1125, 50)
DUSK_GATE(1124, 51)
DUSK_GATE(1125, 51)
DUSK_GATE_MARKER(1126, 52)

namespace floor11 {

inline constexpr EventPicture kAlertAndBanner[] = {
    {0, "img1/Event/Alert.png"},  // the notice strip where an event shows one; else never drawn
    {1, "img1/Event/Join1.png"},
    {2, "img1/Event/Join2.png"},
};

// The green selector: touching one orb spends it (2) and arms its inert partner, and brings the
// other two orbs back (1) with their partners off (0), so only one floor-10 boulder stands open.
// Rows in the order 1140, 1142, 1144; each writes 1140..1145 in ascending order.
inline constexpr FlagWrite kGreenSelector[3][6] = {
    {{1140, 2}, {1141, 1}, {1142, 1}, {1143, 0}, {1144, 1}, {1145, 0}},
    {{1140, 1}, {1141, 0}, {1142, 2}, {1143, 1}, {1144, 1}, {1145, 0}},
    {{1140, 1}, {1141, 0}, {1142, 1}, {1143, 0}, {1144, 2}, {1145, 1}},
};

// An active orb vanishes in added white: up 2 a frame to frame 59, full on frame 60, then down
// 5 a frame (nothing from frame 111); its line comes once the light is gone, on frame 120.
inline constexpr ScriptFade kOrbFlash[] = {
    Frames(Flash(255, 255, 255, 0, 2), 1, 59),
    Frames(Flash(255, 255, 255, 555, -5), 60, 119),
};
inline constexpr int kOrbSpeakers20[] = {1, 2, 1};
inline constexpr ScriptPortrait kOrbPortraits[] = {{20, 10, 1}, {30, 11, 2}};

template <int Spent>
inline constexpr ScriptRow kActiveOrbRows[] = {
    Wait(0, 20),
    Line(10, -1).LineAt(120).Flashes(kOrbFlash),
    Lines(20, 40, kOrbSpeakers20, kOrbPortraits),
    EndWithoutFlags(50).Writes(kGreenSelector[Spent]),
};

// The three green orbs read one set of texts, those of 1140; the inert ones those of 1141.
inline constexpr int kGreenOrbTexts = 1140;
inline constexpr int kInertOrbTexts = 1141;

template <int Spent>
constexpr EventScript GreenOrbScript()
{
    return {.constants = {.trigger = 3, .symbol = 52, .mark = 0},
            .frame = FRAME_LABYRINTH,
            .pictures = storyshapes::kAlertOnly,
            .pictureCount = static_cast<int>(std::size(storyshapes::kAlertOnly)),
            .closingPhases = {50, -1, -1},
            .rows = kActiveOrbRows<Spent>,
            .rowCount = static_cast<int>(std::size(kActiveOrbRows<Spent>)),
            .textsOf = kGreenOrbTexts};
}

// An inert orb: a touch that changes nothing, its narration first and no flash.
inline constexpr ScriptRow kInertOrbRows[] = {
    Wait(0, 20),
    Line(10, -1),
    Lines(20, 40, kOrbSpeakers20, kOrbPortraits),
    EndWithoutFlags(50),
};
inline constexpr EventScript kInertOrbScript = {
    .constants = {.trigger = 3, .symbol = 50, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = storyshapes::kAlertOnly,
    .pictureCount = static_cast<int>(std::size(storyshapes::kAlertOnly)),
    .closingPhases = {50, -1, -1},
    .rows = kInertOrbRows,
    .rowCount = static_cast<int>(std::size(kInertOrbRows)),
    .textsOf = kInertOrbTexts,
};

}  // namespace floor11

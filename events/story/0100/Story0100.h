// Floor 1, events 100..134: the arrival talk, the two quest chains of the first floor, the boss
// who joins (111), the blocker (114), the hand-in that recruits Pc19 (116) and the ambush (118);
// the umbrella chain (119, 120, 121), Pc08's chain (123, 124, 127), Pc18 and Pc05 (122, 125),
// the lesson after the first battle (130), Pc14's recruit test (131, 132), the boss-icon lesson
// (133), the silent rematch (134) and, after the epilogue, the scene at the rim of the hole
// (140).
#pragma once
#include "events/script/ScriptRunner.h"

DUSK_SCRIPT_EVENT(100)
DUSK_SCRIPT_EVENT(110)
DUSK_SCRIPT_EVENT_WITH_PARAM(111)
DUSK_SCRIPT_EVENT(112)
DUSK_SCRIPT_EVENT(113)
DUSK_SCRIPT_EVENT(114)
DUSK_SCRIPT_EVENT(115)
DUSK_SCRIPT_EVENT(116)
DUSK_SCRIPT_EVENT(117)
DUSK_SCRIPT_EVENT_WITH_PARAM(118)
DUSK_SCRIPT_EVENT(119)
DUSK_SCRIPT_EVENT_WITH_PARAM(120)
DUSK_SCRIPT_EVENT(121)
DUSK_SCRIPT_EVENT(122)
DUSK_SCRIPT_EVENT(123)
DUSK_SCRIPT_EVENT(124)
DUSK_SCRIPT_EVENT(125)
DUSK_SCRIPT_EVENT(127)
DUSK_SCRIPT_EVENT(130)
DUSK_SCRIPT_EVENT(131)
DUSK_SCRIPT_EVENT(132)
DUSK_SCRIPT_EVENT(133)
DUSK_SCRIPT_EVENT_WITH_PARAM(134)
DUSK_SCRIPT_EVENT(140)

// Floor 1, events 100..118: the arrival talk, the two quest chains of the first floor, the boss
// who joins (111), the blocker (114), the hand-in that recruits Pc19 (116) and the ambush (118).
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

// Floor 10, the desert, events 1000..1021: the arrival (1000), the battle against Pc36 and Pc37
// (1010), the scorched scrap and the rescue of Pc16 or Pc17 (1011, 1018), the race of the rivals
// Pc38 and Pc39 around the two field bosses (1012..1017) and the desert scenes (1019..1021).
#pragma once
#include "events/script/ScriptRunner.h"
#include "events/story/StoryShapes.h"

DUSK_SCRIPT_EVENT(1000)
DUSK_SCRIPT_EVENT_WITH_PARAM(1010)
DUSK_SCRIPT_EVENT(1011)
DUSK_SCRIPT_EVENT(1012)
DUSK_SCRIPT_EVENT(1013)
DUSK_SCRIPT_EVENT(1014)
DUSK_SCRIPT_EVENT(1015)
DUSK_SCRIPT_EVENT(1016)
DUSK_SCRIPT_EVENT(1017)
DUSK_SCRIPT_EVENT(1018)
DUSK_SCRIPT_EVENT(1019)
DUSK_SCRIPT_EVENT(1020)
DUSK_SCRIPT_EVENT(1021)

// Floor 15: the seal guardian and seal 851 (1510), Pc44's test and joining (1511), and the silent
// rematch on the guardian's cell (1512).
#pragma once
#include "events/script/ScriptRunner.h"
#include "events/story/StoryShapes.h"

DUSK_SCRIPT_EVENT_WITH_PARAM(1510)
DUSK_SCRIPT_EVENT_WITH_PARAM(1511)
DUSK_SCRIPT_EVENT_WITH_PARAM(1512)

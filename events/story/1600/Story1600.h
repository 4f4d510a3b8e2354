// Floor 16: the arrival (1600), the floor's boss and seal 852 (1613), the rift chain that opens
// after the story's end (1610 here, then 1710 on floor 17 and 1811 on floor 18; the rift 1611
// blocks its cell until 1811 is won), Pc47 found and recruited (1612), the silent rematch on the
// boss's cell (1614) and the hidden boss (1615).
#pragma once
#include "events/script/ScriptRunner.h"
#include "events/story/1400/Story1400.h"
#include "events/story/StoryShapes.h"

DUSK_SCRIPT_EVENT(1600)
DUSK_SCRIPT_EVENT_WITH_PARAM(1610)
DUSK_SCRIPT_EVENT(1611)
DUSK_SCRIPT_EVENT(1612)
DUSK_SCRIPT_EVENT_WITH_PARAM(1613)
DUSK_SCRIPT_EVENT_WITH_PARAM(1614)
DUSK_SCRIPT_EVENT_WITH_PARAM(1615)

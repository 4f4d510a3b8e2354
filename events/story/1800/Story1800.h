// Floor 18: the antagonist's glare and the three orbs (1810), the rift chain's last battle that
// frees floor 16's rift (1811), and the orbs' rematch (1812) on 1810's cell.
#pragma once
#include "events/script/ScriptRunner.h"
#include "events/story/StoryShapes.h"

DUSK_SCRIPT_EVENT_WITH_PARAM(1810)
DUSK_SCRIPT_EVENT_WITH_PARAM(1811)
DUSK_SCRIPT_EVENT_WITH_PARAM(1812)

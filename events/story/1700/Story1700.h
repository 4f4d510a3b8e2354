// Floor 17: the rift chain's second battle (1710).
#pragma once
#include "events/script/ScriptRunner.h"
#include "events/story/StoryShapes.h"

DUSK_SCRIPT_EVENT_WITH_PARAM(1710)

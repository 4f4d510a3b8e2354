// Floor 48: the post-game events of floor 48 (4813..4824): Pc55's voice (4813), the guardian and
// the two shadow battles (4814, 4815, 4817), the meeting with Pc49 (4816, which stands on floor
// 47), Pc50 cornered and won over (4818), and the thickets with the vines that feed them
// (4820..4824).
#pragma once
#include "events/script/ScriptRunner.h"
#include "events/story/PostGameShapes.h"
#include "events/story/StoryShapes.h"

DUSK_SCRIPT_EVENT(4813)
DUSK_SCRIPT_EVENT_WITH_PARAM(4814)
DUSK_SCRIPT_EVENT_WITH_PARAM(4815)
DUSK_SCRIPT_EVENT(4816)
DUSK_SCRIPT_EVENT_WITH_PARAM(4817)
DUSK_SCRIPT_EVENT_WITH_PARAM(4818)
DUSK_SCRIPT_EVENT(4820)
DUSK_SCRIPT_EVENT(4821)
DUSK_SCRIPT_EVENT(4822)
DUSK_SCRIPT_EVENT(4823)
DUSK_SCRIPT_EVENT(4824)

// Floor 47: the post-game events of floor 47 (4714..4725; 4816 of floor 48's list stands here too).
#pragma once
#include "events/script/ScriptRunner.h"
#include "events/story/GateSwitchGroup.h"
#include "events/story/PostGameShapes.h"
#include "events/story/StoryShapes.h"

// The vine that clears floor 48's third thicket.
DUSK_SCRIPT_EVENT(4714)
// The finds: a lost treasure, a book, a mask.
DUSK_SCRIPT_EVENT(4715)
DUSK_SCRIPT_EVENT(4716)
DUSK_SCRIPT_EVENT(4717)
// The battles with a reward; the param is the hard-mode level bound.
DUSK_SCRIPT_EVENT_WITH_PARAM(4718)
DUSK_SCRIPT_EVENT_WITH_PARAM(4719)
DUSK_SCRIPT_EVENT_WITH_PARAM(4721)
// The battle at the great hole; its param is the hard-mode level bound.
DUSK_SCRIPT_EVENT_WITH_PARAM(4720)
// The great-hole symbol on (60, 70).
DUSK_VIEW_MARKER(4724, 25)
// The endless corridor opens, on the marker's cell.
DUSK_SCRIPT_EVENT(4725)

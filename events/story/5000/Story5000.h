// Floor 50: the post-game events of floor 50 (5000, 5010..5023).
#pragma once
#include "events/script/ScriptRunner.h"
#include "events/story/GateSwitchGroup.h"
#include "events/story/PostGameShapes.h"
#include "events/story/StoryShapes.h"

// The arrival under the hole.
DUSK_SCRIPT_EVENT(5000)
// The shadow battles and the guardian; the param is the recommended level.
DUSK_SCRIPT_EVENT_WITH_PARAM(5010)
DUSK_SCRIPT_EVENT_WITH_PARAM(5011)
DUSK_SCRIPT_EVENT_WITH_PARAM(5017)
// The finds: a book, a glimpse of Pc55, a mask.
DUSK_SCRIPT_EVENT(5021)
DUSK_SCRIPT_EVENT(5022)
DUSK_SCRIPT_EVENT(5023)

// The two gates on column 51 between the shadow battles, each flipped by its own switch: a use
// opens a closed gate and closes an open one. The party passes only with both open.
DUSK_VIEW_MARKER(5012, 67)
DUSK_GATE_SWITCH(5013, 5019, -1, 65)
DUSK_GATE_SWITCH(5014, 5020, -1, 65)
DUSK_GATE(5019, 66)
DUSK_GATE(5020, 66)

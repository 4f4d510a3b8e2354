// Floor 49: the post-game events of floor 49 (4900, 4911..4921).
#pragma once
#include "events/script/ScriptRunner.h"
#include "events/story/GateSwitchGroup.h"
#include "events/story/PostGameShapes.h"
#include "events/story/StoryShapes.h"

// The arrival where the pit of floor 50 lets the party down.
DUSK_SCRIPT_EVENT(4900)
// The shadow battles and the guardian; the param is the recommended level.
DUSK_SCRIPT_EVENT_WITH_PARAM(4911)
DUSK_SCRIPT_EVENT_WITH_PARAM(4912)
DUSK_SCRIPT_EVENT_WITH_PARAM(4915)
// The finds of items 899 and 906.
DUSK_SCRIPT_EVENT(4913)
DUSK_SCRIPT_EVENT(4914)

// The two-colour gates: each orb opens the barriers of its colour and seals the other colour's,
// whatever they were; the sockets show under every barrier cell, open or sealed.
DUSK_FIXED_GATE_SWITCH(4916, 4920, 4917, 56)
DUSK_GATE(4917, 57)
DUSK_GATE_MARKER(4918, 58)
DUSK_FIXED_GATE_SWITCH(4919, 4917, 4920, 53)
DUSK_GATE(4920, 54)
DUSK_GATE_MARKER(4921, 55)

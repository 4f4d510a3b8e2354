// Floor 4, events 400..427: the arrival talk (400), Pc18's two stages by the kinds of enemy
// defeated (410, 411), the boss of 412, and the gate switch group (424..427), whose switch
// seals and opens the two gates B.
#pragma once
#include "events/script/ScriptRunner.h"
#include "events/story/GateSwitchGroup.h"

DUSK_SCRIPT_EVENT(400)
DUSK_SCRIPT_EVENT(410)
DUSK_SCRIPT_EVENT(411)
DUSK_SCRIPT_EVENT_WITH_PARAM(412)

DUSK_GATE_SWITCH(424, 425, 426, 53)
DUSK_GATE(425, 54)
DUSK_GATE(426, 54)
DUSK_GATE_MARKER(427, 55)

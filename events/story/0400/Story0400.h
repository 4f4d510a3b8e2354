// Floor 4, events 400..428: the arrival talk (400), Pc18's two stages by the kinds of enemy
// defeated (410, 411), the bosses of 412 and 413, the boss of 415 with the antidote's second ingredient,
// item 823 (416), four talks (417..419, 421), Pc12's battle-count scene (420), Pc25's recruit
// test (422), the gate switch group (424..427), whose switch seals and opens the two gates B,
// and the silent rematch (428).
#pragma once
#include "events/script/ScriptRunner.h"
#include "events/story/GateSwitchGroup.h"

DUSK_SCRIPT_EVENT(400)
DUSK_SCRIPT_EVENT(410)
DUSK_SCRIPT_EVENT(411)
DUSK_SCRIPT_EVENT_WITH_PARAM(412)
DUSK_SCRIPT_EVENT_WITH_PARAM(413)
DUSK_SCRIPT_EVENT_WITH_PARAM(415)
DUSK_SCRIPT_EVENT(416)
DUSK_SCRIPT_EVENT(417)
DUSK_SCRIPT_EVENT(418)
DUSK_SCRIPT_EVENT(419)
DUSK_SCRIPT_EVENT(420)
DUSK_SCRIPT_EVENT(421)
DUSK_SCRIPT_EVENT(422)
DUSK_SCRIPT_EVENT_WITH_PARAM(428)

DUSK_GATE_SWITCH(424, 425, 426, 53)
DUSK_GATE(425, 54)
DUSK_GATE(426, 54)
DUSK_GATE_MARKER(427, 55)

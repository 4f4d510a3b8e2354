// Floor 2, events 200..220: the arrival talk, Pc09 in the event's own view (210), the picture
// talk and hand-in that recruit Pc10 (211, 218), the bosses 9003 and 9004 (212, 217) with the
// scenes after 212 (213, 220), item 821 (214), the ambush (215), and two talks (216, 219).
#pragma once
#include "events/script/ScriptRunner.h"

DUSK_SCRIPT_EVENT(200)
DUSK_SCRIPT_EVENT(210)
DUSK_SCRIPT_EVENT(211)
DUSK_SCRIPT_EVENT_WITH_PARAM(212)
DUSK_SCRIPT_EVENT(213)
DUSK_SCRIPT_EVENT(214)
DUSK_SCRIPT_EVENT_WITH_PARAM(215)
DUSK_SCRIPT_EVENT(216)
DUSK_SCRIPT_EVENT_WITH_PARAM(217)
DUSK_SCRIPT_EVENT(218)
DUSK_SCRIPT_EVENT(219)
DUSK_SCRIPT_EVENT(220)

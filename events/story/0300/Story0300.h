// Floor 3, events 300..327: the arrival talk, item 822 (310), the chase and ambush (311) after
// which Pc12 joins (312), two talks that arm later floors (313, 314), the antidote quest of
// Pc15 (315, 316, 317), Pc10's battle-count scene (318), the battle with the guests Pc44 and
// Pc42 (319), Pc11's challenge (320), the hand-in of item 28 (321), the gate switch group
// (322..325), the plant blocker (326) and the silent rematch (327).
#pragma once
#include "events/script/ScriptRunner.h"
#include "events/story/GateSwitchGroup.h"

DUSK_SCRIPT_EVENT(300)
DUSK_SCRIPT_EVENT(310)
DUSK_SCRIPT_EVENT_WITH_PARAM(311)
DUSK_SCRIPT_EVENT(312)
DUSK_SCRIPT_EVENT(313)
DUSK_SCRIPT_EVENT(314)
DUSK_SCRIPT_EVENT(315)
DUSK_SCRIPT_EVENT(316)
DUSK_SCRIPT_EVENT_WITH_PARAM(317)
DUSK_SCRIPT_EVENT(318)
DUSK_SCRIPT_EVENT_WITH_PARAM(319)
DUSK_SCRIPT_EVENT_WITH_PARAM(320)
DUSK_SCRIPT_EVENT(321)
DUSK_SCRIPT_EVENT(326)
DUSK_SCRIPT_EVENT_WITH_PARAM(327)

// The gate switch group of floor 3; floor 12 places more of these classes, sharing its flags.
DUSK_GATE_SWITCH(322, 323, 324, 50)
DUSK_GATE(323, 51)
DUSK_GATE(324, 51)
DUSK_GATE_MARKER(325, 52)

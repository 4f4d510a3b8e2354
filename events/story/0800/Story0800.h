// Floor 8, events 810..825: Pc32's item quest (818, 810, 812), Pc12's ward (811), Pc24's sun for
// the flower (813), the boss scenes of Pc33 (815) and Pc43 (814), the plant's two roots here
// (816, 817), the plant blockers (819..824) and the orb that opens the passage (825).
#pragma once
#include "events/script/ScriptRunner.h"
#include "events/story/StoryShapes.h"

DUSK_SCRIPT_EVENT(810)
DUSK_SCRIPT_EVENT(811)
DUSK_SCRIPT_EVENT(812)
DUSK_SCRIPT_EVENT(813)
DUSK_SCRIPT_EVENT_WITH_PARAM(814)
DUSK_SCRIPT_EVENT_WITH_PARAM(815)
DUSK_SCRIPT_EVENT(816)
DUSK_SCRIPT_EVENT(817)
DUSK_SCRIPT_EVENT(818)
DUSK_SCRIPT_EVENT(819)
DUSK_SCRIPT_EVENT(820)
DUSK_SCRIPT_EVENT(821)
DUSK_SCRIPT_EVENT(822)
DUSK_SCRIPT_EVENT(823)
DUSK_SCRIPT_EVENT(824)
DUSK_SCRIPT_EVENT(825)

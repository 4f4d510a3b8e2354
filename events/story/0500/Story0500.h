// Floor 5, events 510..521: Pc21's bargain for the scrap (510), the rescue of Pc23 that opens
// floor 6 (511), Pc15's battle-count talk (512), the dispute of Pc16 and Pc17 and the one choice
// of sides (513), Pc12's battle-count talk (514), Pc22's challenge (515), the guardian of the
// first stone (516), the barrier (517), Pc32's talk (520) and the silent rematch (521).
#pragma once
#include "events/script/ScriptRunner.h"

DUSK_SCRIPT_EVENT(510)
DUSK_SCRIPT_EVENT_WITH_PARAM(511)
DUSK_SCRIPT_EVENT(512)
DUSK_SCRIPT_EVENT(513)
DUSK_SCRIPT_EVENT(514)
DUSK_SCRIPT_EVENT_WITH_PARAM(515)
DUSK_SCRIPT_EVENT_WITH_PARAM(516)
DUSK_SCRIPT_EVENT(517)
DUSK_SCRIPT_EVENT(520)
DUSK_SCRIPT_EVENT_WITH_PARAM(521)

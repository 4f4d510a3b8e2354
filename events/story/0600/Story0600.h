// Floor 6, events 610..620: the rescue of Pc24 with key item 840 (610), Pc12's battle-count talk
// (611), the meetings with Pc34 over item 29 (612, 616), the boss scene with Pc40 (613), the
// guardians of two stones (614, 615), Pc26's recruit after the field boss (619) and the silent
// rematch (620).
#pragma once
#include "events/script/ScriptRunner.h"

DUSK_SCRIPT_EVENT_WITH_PARAM(610)
DUSK_SCRIPT_EVENT(611)
DUSK_SCRIPT_EVENT(612)
DUSK_SCRIPT_EVENT_WITH_PARAM(613)
DUSK_SCRIPT_EVENT_WITH_PARAM(614)
DUSK_SCRIPT_EVENT_WITH_PARAM(615)
DUSK_SCRIPT_EVENT(616)
DUSK_SCRIPT_EVENT(619)
DUSK_SCRIPT_EVENT_WITH_PARAM(620)

// Town events, 30..67: the corridor's two first notices (65, 66).
#pragma once
#include "events/script/ScriptRunner.h"

DUSK_SCRIPT_EVENT(65)
DUSK_SCRIPT_EVENT(66)

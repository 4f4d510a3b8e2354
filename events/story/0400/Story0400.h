// Floor 4: the gate switch group (424..427), whose switch seals and opens the two gates B.
#pragma once
#include "events/story/GateSwitchGroup.h"

DUSK_GATE_SWITCH(424, 425, 426, 53)
DUSK_GATE(425, 54)
DUSK_GATE(426, 54)
DUSK_GATE_MARKER(427, 55)

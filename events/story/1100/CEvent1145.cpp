// The inert partner of a green orb: no floor places it, and a touch changes nothing.
#include "events/story/1100/Story1100.h"

const EventScript CEvent1145::Script = floor11::kInertOrbScript;

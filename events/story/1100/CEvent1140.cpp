// A green orb of the selector: touched, it vanishes in a flash, opens its floor-10 boulder and
// brings back whichever of the other two was spent.
#include "events/story/1100/Story1100.h"

const EventScript CEvent1140::Script = floor11::GreenOrbScript<0>();

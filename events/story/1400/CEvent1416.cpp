// An orb that vanishes when touched; its flag opens a boulder of this floor.
#include "events/story/1400/Story1400.h"

const EventScript CEvent1416::Script = floor14::OrbScript();

// The second orb, with its own line and flag.
#include "events/story/1400/Story1400.h"

const EventScript CEvent1417::Script = floor14::OrbScript();

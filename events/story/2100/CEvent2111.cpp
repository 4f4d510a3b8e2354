// The pillar of light at (64, 76) of floor 21.
#include "events/story/2100/Story2100.h"

const EventScript CEvent2111::Script = pillars::PillarScript();

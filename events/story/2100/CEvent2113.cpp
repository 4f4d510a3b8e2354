// The pillar of light at (56, 86) of floor 21.
#include "events/story/2100/Story2100.h"

const EventScript CEvent2113::Script = pillars::PillarScript();

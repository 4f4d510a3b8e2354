// The pillar of light at (64, 86) of floor 21.
#include "events/story/2100/Story2100.h"

const EventScript CEvent2110::Script = pillars::PillarScript();

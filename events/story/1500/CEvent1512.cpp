// The silent rematch with 9308 on the guardian's cell, armed by the first boss rush.
#include "events/story/1500/Story1500.h"

const EventScript CEvent1512::Script = storyshapes::SilentRematchScript<9308>();

// The silent rematch with 9309 on the cell of floor 16's boss, armed by the first boss rush.
#include "events/story/1600/Story1600.h"

const EventScript CEvent1614::Script = storyshapes::SilentRematchScript<9309>();

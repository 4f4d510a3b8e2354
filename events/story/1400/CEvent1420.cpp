// The silent rematch with 9307 on the cell of floor 14's boss, armed by the first boss rush.
#include "events/story/1400/Story1400.h"

const EventScript CEvent1420::Script = storyshapes::SilentRematchScript<9307>();

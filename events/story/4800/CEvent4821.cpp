// The vine at (80, 31) that feeds the thicket at (60, 53): Pc06 cuts it and the thicket withers.
#include "events/story/4800/Story4800.h"

const EventScript CEvent4821::Script = storyshapes::VineScript<4823>();

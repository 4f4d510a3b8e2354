// The vine at (65, 49) that feeds the thicket at (60, 54): Pc06 cuts it and the thicket withers.
#include "events/story/4800/Story4800.h"

const EventScript CEvent4820::Script = storyshapes::VineScript<4822>();

// The thicket at (60, 54): it blocks the way until its vine (4820) is cut.
#include "events/story/4800/Story4800.h"

const EventScript CEvent4822::Script = storyshapes::ThicketScript();

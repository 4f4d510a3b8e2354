// The thicket at (60, 53): it blocks the way until its vine (4821) is cut.
#include "events/story/4800/Story4800.h"

const EventScript CEvent4823::Script = storyshapes::ThicketScript();

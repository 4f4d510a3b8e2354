// The thicket at (60, 52): it blocks the way until the vine on floor 47 (4714) is cut.
#include "events/story/4800/Story4800.h"

const EventScript CEvent4824::Script = storyshapes::ThicketScript();

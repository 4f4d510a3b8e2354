// The thick vine at (73, 57) of floor 47: Pc06 cuts it, and the thicket it feeds at (60, 52) of
// floor 48 (4824) is gone on the next entry there.
#include "events/story/4700/Story4700.h"

const EventScript CEvent4714::Script = storyshapes::VineScript<4824>();

// A plant blocker that withers once floor 13's 1312 is done.
#include "events/story/0800/Story0800.h"

const EventScript CEvent824::Script = storyshapes::WitheringBlockerScript<1312>();

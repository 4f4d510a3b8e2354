// A plant blocker that withers once floor 5's 512 is done.
#include "events/story/0800/Story0800.h"

const EventScript CEvent821::Script = storyshapes::WitheringBlockerScript<512>();

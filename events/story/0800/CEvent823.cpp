// A plant blocker that withers once floor 10's 1019 is done.
#include "events/story/0800/Story0800.h"

const EventScript CEvent823::Script = storyshapes::WitheringBlockerScript<1019>();

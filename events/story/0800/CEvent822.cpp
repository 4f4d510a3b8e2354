// A plant blocker that withers once the sun of 813 is done.
#include "events/story/0800/Story0800.h"

const EventScript CEvent822::Script = storyshapes::WitheringBlockerScript<813>();

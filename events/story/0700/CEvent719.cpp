// A root of the carnivorous plant on floor 7, cut by Pc06.
#include "events/story/0700/Story0700.h"

const EventScript CEvent719::Script = storyshapes::RootCutScript(719);

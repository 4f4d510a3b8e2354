// A root of the floor-7 plant on floor 8, cut by Pc06; the plant counts it with 719 and 720.
#include "events/story/0800/Story0800.h"

const EventScript CEvent816::Script = storyshapes::RootCutScript(816);

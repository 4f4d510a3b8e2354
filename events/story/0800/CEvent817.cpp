// The other root of the plant on floor 8: the script and texts of 816.
#include "events/story/0800/Story0800.h"

const EventScript CEvent817::Script = storyshapes::RootCutScript(816);

// The other root of the plant on floor 7: the script and texts of 719.
#include "events/story/0700/Story0700.h"

const EventScript CEvent720::Script = storyshapes::RootCutScript(719);

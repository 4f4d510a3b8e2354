// A silent rematch on the second guardian's cell, armed by the first rush: boss 9313.
#include "events/story/2000/Story2000.h"

const EventScript CEvent2022::Script = storyshapes::SilentRematchScript<9313>();

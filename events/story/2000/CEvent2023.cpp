// A silent rematch on the first guardian's cell, armed by the first rush: boss 9314.
#include "events/story/2000/Story2000.h"

const EventScript CEvent2023::Script = storyshapes::SilentRematchScript<9314>();

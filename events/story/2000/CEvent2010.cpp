// The party faces the first seal guardian; beaten, it shrinks into the key item 853 that opens the boulder at (50, 30) of floor 19. Refused in hard mode above the level of its param.
#include "events/story/2000/Story2000.h"

const EventScript CEvent2010::Script = rush::GuardianScript<9200, 853>();

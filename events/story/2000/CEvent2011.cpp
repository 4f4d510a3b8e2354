// The party faces the second seal guardian; beaten, it shrinks into the key item 854 that opens the boulder at (50, 28) of floor 19. Refused in hard mode above the level of its param.
#include "events/story/2000/Story2000.h"

const EventScript CEvent2011::Script = rush::GuardianScript<9201, 854>();

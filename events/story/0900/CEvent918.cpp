// A root of the plant blocker 917: Pc11 cuts it, and the blocker withers with it.
#include "events/story/0900/Story0900.h"

const EventScript CEvent918::Script = floornine::RootScript<917>();

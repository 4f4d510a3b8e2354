// A plant blocker on the column to the boss scene; only the cut of its root frees the cell.
#include "events/story/0900/Story0900.h"

const EventScript CEvent925::Script = floornine::kBlockerScript;

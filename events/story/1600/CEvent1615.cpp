// Floor 16's hidden boss (9354): floor 14's hidden-boss scene, line for line, with its own boss
// and flag; its defeat lifts another seal on floor 21.
#include "events/story/1600/Story1600.h"

const EventScript CEvent1615::Script = floor14::HiddenBossScript<9354>();

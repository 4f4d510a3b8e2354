// Floor 14's hidden boss (9353); its defeat lifts a seal on floor 21.
#include "events/story/1400/Story1400.h"

const EventScript CEvent1415::Script = floor14::HiddenBossScript<9353>();

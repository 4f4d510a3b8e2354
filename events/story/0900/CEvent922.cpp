// One of the wards that strengthen the guardian 924 while its flag is below 2.
#include "events/story/0900/Story0900.h"

const EventScript CEvent922::Script = floornine::kWardScript;

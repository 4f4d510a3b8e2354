// The guardian of floor 49 (enemy 9401). Beaten, it is recorded at 100 and leaves item 896, its
// count set to 1.
#include "events/story/4900/Story4900.h"

const EventScript CEvent4915::Script = deepfloors::GuardianBattle<9401, 896>::Script();

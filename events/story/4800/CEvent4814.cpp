// The guardian of floor 48 (9402), alone on its encounter mark; beaten, it turns into a seal,
// special item 897, its count 1 afterwards however many were held.
#include "events/story/4800/Story4800.h"

const EventScript CEvent4814::Script = deepfloors::GuardianBattle<9402, 897>::Script();

// The strong boss 9403 at (60, 78) of floor 47; its remains turn into item 898.
#include "events/story/4700/Story4700.h"

const EventScript CEvent4721::Script = deepfloors::GuardianBattle<9403, 898>::Script();

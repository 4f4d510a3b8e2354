// Emptied-chest marker: only keeps the symbol on the map.
#include "events/system/SystemEvents.h"

CEvent7::CEvent7(CEventManager* manager, int x, int y, int number)
{
    Attach(manager, x, y, number, 0, 0, 9);
}

// Nothing steps it off, but if the arrival rule ever starts it, it must hand the scene back.
int CEvent7::Update()
{
    return 1;
}

// Emptied-locked-chest marker: only keeps the symbol on the map.
#include "events/system/SystemEvents.h"

CEvent8::CEvent8(CEventManager* manager, int x, int y, int number)
{
    Attach(manager, x, y, number, 0, 0, 10);
}

// Nothing steps it off, but if the arrival rule ever starts it, it must hand the scene back.
int CEvent8::Update()
{
    return 1;
}

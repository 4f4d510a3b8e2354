// The one table from event number to event class, shared by placing and starting events.
#include "events/CEvent.h"
#include "events/CEventManager.h"

CEvent* CreateEvent(CEventManager* manager, int number, int x, int y, int param)
{
    (void)manager;
    (void)number;
    (void)x;
    (void)y;
    (void)param;
    return nullptr;  // no event class is registered yet
}

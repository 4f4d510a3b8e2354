// Stairs down.
#include "events/system/Stairs.h"
#include "events/system/SystemEvents.h"

CEvent2::CEvent2(CEventManager* manager, int x, int y, int number, int param)
{
    Attach(manager, x, y, number, param, 2, 2);
}

int CEvent2::Update()
{
    // The shared stair routine runs this event each frame, and its result is returned unchanged.
    return RunStairs(*this, false);
}

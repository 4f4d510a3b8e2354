// Stairs up.
#include "events/system/Stairs.h"
#include "events/system/SystemEvents.h"

CEvent1::CEvent1(CEventManager* manager, int x, int y, int number, int param)
{
    Attach(manager, x, y, number, param, 2, 1);
}

int CEvent1::Update()
{
    // Each frame is handed to RunStairs with true. This event keeps no state of its own.
    return RunStairs(*this, true);
}

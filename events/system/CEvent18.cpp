// Arrow cell pointing east.
#include "events/system/ArrowCell.h"
#include "events/system/SystemEvents.h"

CEvent18::CEvent18(CEventManager* manager, int x, int y, int number)
{
    Attach(manager, x, y, number, 0, 1, 17);
}

int CEvent18::Update()
{
    // Facing bit 2 is east: the arrow carries the party toward larger x.
    return PushAlongArrow(*this, 2);
}

// Arrow cell pointing south.
#include "events/system/ArrowCell.h"
#include "events/system/SystemEvents.h"

CEvent19::CEvent19(CEventManager* manager, int x, int y, int number)
{
    Attach(manager, x, y, number, 0, 1, 18);
}

int CEvent19::Update()
{
    // Facing bit 4 is south: the arrow carries the party toward larger y.
    return PushAlongArrow(*this, 4);
}

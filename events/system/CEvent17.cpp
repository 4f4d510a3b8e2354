// Arrow cell pointing north.
#include "events/system/ArrowCell.h"
#include "events/system/SystemEvents.h"

CEvent17::CEvent17(CEventManager* manager, int x, int y, int number)
{
    Attach(manager, x, y, number, 0, 1, 16);
}

int CEvent17::Update()
{
    // Facing bit 1 is north, the bit whose step is y minus one in the labyrinth.
    return PushAlongArrow(*this, 1);
}

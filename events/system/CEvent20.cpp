// Arrow cell pointing west.
#include "events/system/ArrowCell.h"
#include "events/system/SystemEvents.h"

CEvent20::CEvent20(CEventManager* manager, int x, int y, int number)
{
    Attach(manager, x, y, number, 0, 1, 19);
}

int CEvent20::Update()
{
    // Facing bit 8 is west, toward smaller x, the last of the four direction bits.
    return PushAlongArrow(*this, 8);
}

// The ordinary treasure chest: its contents once, then the opened-chest marker on its cell.
#include "events/system/Chests.h"
#include "events/system/SystemEvents.h"

CEvent3::CEvent3(CEventManager* manager, int x, int y, int number, int param)
{
    Attach(manager, x, y, number, param, 1, 3);
}

int CEvent3::Update()
{
    return RunTreasureChest(*this, false);
}

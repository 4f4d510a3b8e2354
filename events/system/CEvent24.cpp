// A chest whose one item is its param: it plays like the ordinary chest and leaves no trace.
#include "events/system/Chests.h"
#include "events/system/SystemEvents.h"

CEvent24::CEvent24(CEventManager* manager, int x, int y, int number, int param)
{
    Attach(manager, x, y, number, param, 1, 3);
}

int CEvent24::Update()
{
    return RunTreasureChest(*this, true);
}

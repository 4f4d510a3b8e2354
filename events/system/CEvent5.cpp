// Hidden passage: a dead-end wall that opens into a two-way shortcut.
#include "events/system/Passages.h"
#include "events/system/SystemEvents.h"

CEvent5::CEvent5(CEventManager* manager, int x, int y, int number, int param)
{
    Attach(manager, x, y, number, param, 1, 5);
}

int CEvent5::Update()
{
    return RunHiddenPassage(*this, false);
}

// Hidden passage of the second kind: knows only the two passages of floor 1.
#include "events/system/Passages.h"
#include "events/system/SystemEvents.h"

CEvent9::CEvent9(CEventManager* manager, int x, int y, int number, int param)
{
    Attach(manager, x, y, number, param, 1, 5);
}

int CEvent9::Update()
{
    return RunHiddenPassage(*this, true);
}

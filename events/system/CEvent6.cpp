// Opened passage: stepping on it carries the party through to the other side.
#include "events/system/Passages.h"
#include "events/system/SystemEvents.h"

CEvent6::CEvent6(CEventManager* manager, int x, int y, int number, int param)
{
    Attach(manager, x, y, number, param, 1, 8);
}

int CEvent6::Update()
{
    return RunOpenedPassage(*this);
}

/*
 * Base of the map events. The constructor zeroes the state and handle slots, Attach binds the
 * event to a manager and a labyrinth cell, and Update does nothing and returns 0. The destructor
 * frees only the graph and sound handles that are nonzero. DeleteEvent disposes of an event.
 */
#include "events/CEvent.h"

#include <cstring>

#include "Kit.h"
#include "events/CEventManager.h"

CEvent::CEvent()
{
    Phase = 0;
    Frame = 0;
    DialogueOn = 0;
    Speaker = 0;
    Reveal = 0;
    memset(Text, 10, sizeof Text);
    for (int& v : Work) v = 0;
    for (int& v : Images) v = 0;
    for (int& v : Sounds) v = 0;
    for (PortraitSlot& p : Portraits) p = PortraitSlot{0, 0, 0};
}

CEvent::~CEvent()
{
    // A placed event never ran, so it holds no message box: release only what was loaded.
    if (BoxBase != 0) DeleteGraph(BoxBase, 0);
    if (BoxFrame != 0) DeleteGraph(BoxFrame, 0);
    // A zero handle means nothing was loaded, which is why the constructor clears every slot
    // first.
    for (int handle : Images) {
        if (handle != 0) DeleteGraph(handle, 0);
    }
    for (int handle : Sounds) {
        if (handle != 0) DeleteSoundMem(handle, 0);
    }
}

void CEvent::Attach(CEventManager* manager, int x, int y, int number, int param, int trigger, int symbol)
{
    Number = number;
    Param = param;
    Manager = manager;
    // With a null manager, System and Labyrinth stay null.
    System = manager != nullptr ? manager->system : nullptr;
    Labyrinth = manager != nullptr ? manager->labyrinth : nullptr;
    CellX = x;
    CellY = y;
    Trigger = trigger;
    Symbol = symbol;
}

int CEvent::Update()
{
    return 0;
}

void DeleteEvent(CEvent* event)
{
    delete event;
}

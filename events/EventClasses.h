// The event classes by number: the one table that placing and starting events both read.
#pragma once

class CEvent;
class CEventManager;

// Whether the number has an event class at all (365 numbers have one).
bool EventNumberKnown(int number);
// Whether the class of the number takes a param; false for a number without a class.
bool EventTakesParam(int number);
// Whether the number's own class has landed. Until it has, the table builds a stand-in that
// ends on its first frame, so callers that must not run a stand-in (the town's story
// triggers) can pass over it.
bool EventClassLanded(int number);

// A maker that tests install for event classes of their own; it is asked before the table
// and answers nullptr for the numbers it leaves to the table. The game never installs one;
// nullptr removes it.
using EventMaker = CEvent* (*)(CEventManager* manager, int x, int y, int number, int param);
void SetTestEventMaker(EventMaker maker);

// Whether starting the number runs a written script: its class has landed, or an installed
// test maker makes one for it.
bool EventStartsScript(CEventManager* manager, int number);

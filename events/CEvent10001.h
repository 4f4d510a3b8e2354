// The message-box test: a scene that shows a line of one row on decide and one of two rows on
// cancel, for as long as it runs. Both the placing and the starting side know it; nothing
// places or starts it.
#pragma once
#include "events/CEvent.h"

class CEvent10001 : public CEvent {
public:
    CEvent10001(CEventManager* manager, int x, int y, int number);
    // Never ends: always 0.
    int Update() override;
};

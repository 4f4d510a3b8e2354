// Ward cache: wards for the corridor's step budget, as many as its param.
#include <cstdio>

#include "events/EventTexts.h"
#include "events/system/Pickups.h"
#include "events/system/SystemEvents.h"
#include "labyrinth/CLabyrinth.h"

CEvent28::CEvent28(CEventManager* manager, int x, int y, int number, int param)
{
    Attach(manager, x, y, number, param, 1, 32);
}

int CEvent28::Update()
{
    char banner[128];
    snprintf(banner, sizeof banner, "七星の護りを%d手に入れた！", Param);
    if (RunCorridorPickup(*this, TEXT_PICKUP_WARMTH, banner) != 2) return 0;
    Labyrinth->CorridorSteps += Param;
    return 2;
}

// Remnant cache: remnants for the exchange counter, as many as its param.
#include <cstdio>

#include "events/EventTexts.h"
#include "events/system/Pickups.h"
#include "events/system/SystemEvents.h"
#include "labyrinth/CLabyrinth.h"

CEvent29::CEvent29(CEventManager* manager, int x, int y, int number, int param)
{
    Attach(manager, x, y, number, param, 1, 33);
}

int CEvent29::Update()
{
    char banner[128];
    snprintf(banner, sizeof banner, "七星の残滓を%d手に入れた！", Param);
    if (RunCorridorPickup(*this, TEXT_PICKUP_WARMTH, banner) != 2) return 0;
    Labyrinth->CorridorTokens += Param;
    return 2;
}

// Key on the floor of a corridor level: one more key for the altars' seals.
#include "events/EventTexts.h"
#include "events/system/Pickups.h"
#include "events/system/SystemEvents.h"
#include "labyrinth/CLabyrinth.h"

CEvent92::CEvent92(CEventManager* manager, int x, int y, int number)
{
    Attach(manager, x, y, number, 0, 1, 27);
}

int CEvent92::Update()
{
    if (RunCorridorPickup(*this, TEXT_PICKUP_KEY, "無限の鍵を手に入れた！") != 2) return 0;
    Labyrinth->CorridorKeys += 1;
    return 2;
}

// Used-checkpoint marker: keeps the symbol of a registered start point on the map.
#include "events/system/SystemEvents.h"

namespace {
constexpr EventLayout kLayout = {DIM_NONE, nullptr, 0, {-1, -1, -1}, 1, 0, {-1, 0, 0}, -1, -1};
}

CEvent11::CEvent11(CEventManager* manager, int x, int y, int number)
{
    Attach(manager, x, y, number, 0, 0, 12);
}

int CEvent11::Update()
{
    BeginFrame(kLayout);
    return 1;
}

// Altar with an item sealed in it: 20 wards open the seal, the prize comes from tier 1.
#include "events/EventTexts.h"
#include "events/system/SystemEvents.h"

namespace {

constexpr AltarSeal kSeal = {.symbol = 3, .cost = 20, .tier = 1, .grade = TEXT_ALTAR_GRADE_1};

}  // namespace

CEvent97::CEvent97(CEventManager* manager, int x, int y, int number, int param)
    : CSealedAltar(manager, x, y, number, param, kSeal)
{
}

// Altar with a good looking item sealed in it: 40 wards open the seal, the prize comes from tier 2.
#include "events/EventTexts.h"
#include "events/system/SystemEvents.h"

namespace {

constexpr AltarSeal kSeal = {.symbol = 28, .cost = 40, .tier = 2, .grade = TEXT_ALTAR_GRADE_2};

}  // namespace

CEvent96::CEvent96(CEventManager* manager, int x, int y, int number, int param)
    : CSealedAltar(manager, x, y, number, param, kSeal)
{
}

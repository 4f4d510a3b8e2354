// Altar with a top grade item sealed in it: 320 wards open the seal, the prize comes from tier 5.
#include "events/EventTexts.h"
#include "events/system/SystemEvents.h"

namespace {

constexpr AltarSeal kSeal = {.symbol = 31, .cost = 320, .tier = 5, .grade = TEXT_ALTAR_GRADE_5};

}  // namespace

CEvent93::CEvent93(CEventManager* manager, int x, int y, int number, int param)
    : CSealedAltar(manager, x, y, number, param, kSeal)
{
}

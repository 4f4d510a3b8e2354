// Altar with a fine item sealed in it: 80 wards open the seal, the prize comes from tier 3.
#include "events/EventTexts.h"
#include "events/system/SystemEvents.h"

namespace {

constexpr AltarSeal kSeal = {.symbol = 29, .cost = 80, .tier = 3, .grade = TEXT_ALTAR_GRADE_3};

}  // namespace

CEvent95::CEvent95(CEventManager* manager, int x, int y, int number, int param)
    : CSealedAltar(manager, x, y, number, param, kSeal)
{
}

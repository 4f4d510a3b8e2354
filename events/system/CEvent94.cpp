// Altar with a very fine item sealed in it: 160 wards open the seal, the prize comes from tier 4.
#include "events/EventTexts.h"
#include "events/system/SystemEvents.h"

namespace {

constexpr AltarSeal kSeal = {.symbol = 30, .cost = 160, .tier = 4, .grade = TEXT_ALTAR_GRADE_4};

}  // namespace

CEvent94::CEvent94(CEventManager* manager, int x, int y, int number, int param)
    : CSealedAltar(manager, x, y, number, param, kSeal)
{
}

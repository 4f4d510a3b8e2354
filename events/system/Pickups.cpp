#include "events/system/Pickups.h"

#include "events/CEvent.h"
#include "events/EventTexts.h"

namespace {

constexpr EventPicture kPictures[] = {{0, "img1/Event/Alert.png"}};
constexpr EventLayout kLayout = {DIM_DIALOGUE, kPictures, 1, {-1, -1, -1}, 1, 1, {-1, 0, 0}, -1, -1};

}  // namespace

int RunCorridorPickup(CEvent& event, int narration, const char* banner)
{
    event.BeginFrame(kLayout);
    switch (event.Phase) {
    case 0: event.WaitFrames(20); return 0;
    case 10: event.ShowLine(1, GetEventText(narration), -1); return 0;
    case 20: event.FlashWhite(); return 0;
    case 30:
    case 40: event.ShowNotice(30, banner, nullptr, nullptr, 0, 10, 10, 40); return 0;
    // Nothing is added while the banner shows; the gain lands as the scene closes.
    case 50: return event.Frame >= 20 ? 2 : 0;
    default: return 0;
    }
}

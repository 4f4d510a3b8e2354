/*
 * Runs the shared tail of the ward services one frame per call by switching on event.Phase: the
 * Yes/No question, the question's fade, the white flash, the banner, and a close that returns 2
 * once 20 frames have passed.
 */
#include "events/system/TokenServices.h"

#include "events/CEvent.h"

namespace {

constexpr EventPicture kPictures[] = {{0, "img1/Event/Alert.png"}};

}  // namespace

const EventLayout kTokenServiceLayout = {DIM_DIALOGUE, kPictures, 1, {60, -1, -1}, 1, 1, {-1, 0, 0}, -1, -1};

int RunTokenService(CEvent& event, const char* const question[3], const char* banner, bool* landed)
{
    *landed = false;
    switch (event.Phase) {
    case 10: return event.RunYesNoPrompt(question[0], question[1], question[2], 0);
    case 20:
        // The question fades out; the frame's glow stays until the flash covers it.
        event.DrawPromptAtRest(question[0], question[1], question[2], 0, 0, 255 - 50 * event.Frame, 255);
        event.WaitFrames(10);
        return 0;
    // landed is reset to false at the top of every call, so it is true only on a frame where
    // FlashWhite returns true.
    case 30: *landed = event.FlashWhite(); return 0;
    case 40:
    case 50: event.ShowNotice(40, banner, nullptr, nullptr, 0, 10, 10, 40); return 0;
    case 60: return event.Frame >= 20 ? 2 : 0;
    default: return 0;
    }
}

// The tour's town part: every place with its lists and pages.
#include "tests/legibility/TourParts.h"
#include "tests/legibility/TourSteps.h"

namespace legibility {

void AddTownPart(Tour& t, bool /*late*/)
{
    t.Part("town");
    for (int place = 1; place <= 7; ++place) {
        EnterPlace(t, place);
        t.Wait(30);
        t.Look("place " + std::to_string(place));
        LeaveToSquare(t);
    }
    t.Part("");
}

}  // namespace legibility

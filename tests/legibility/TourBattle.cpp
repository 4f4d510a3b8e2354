// The tour's battle part.
#include "tests/legibility/TourParts.h"
#include "tests/legibility/TourSteps.h"

namespace legibility {

void AddBattlePart(Tour& t, bool /*late*/)
{
    t.Part("battle");
    t.Part("");
}

}  // namespace legibility

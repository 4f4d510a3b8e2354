// The tour's camp part.
#include "tests/legibility/TourParts.h"
#include "tests/legibility/TourSteps.h"

namespace legibility {

void AddCampPart(Tour& t, bool /*late*/)
{
    t.Part("camp");
    t.Part("");
}

}  // namespace legibility

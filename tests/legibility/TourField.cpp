// The tour's field part.
#include "tests/legibility/TourParts.h"
#include "tests/legibility/TourSteps.h"

namespace legibility {

void AddFieldPart(Tour& t, bool /*late*/)
{
    t.Part("field");
    t.Part("");
}

}  // namespace legibility

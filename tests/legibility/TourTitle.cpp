// The tour's title part.
#include "tests/legibility/TourParts.h"
#include "tests/legibility/TourSteps.h"

namespace legibility {

void AddTitlePart(Tour& t, bool /*late*/)
{
    t.Part("title");
    t.Part("");
}

}  // namespace legibility

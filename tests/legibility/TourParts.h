// The parts of the legibility tour, each in a file of its own; BuildTour puts them in order.
#pragma once
#include "tests/legibility/Tour.h"

namespace legibility {

// The title, a new game and the square (and the late game's state, when late).
void AddStartPart(Tour& t, bool late);
// Every town place with its lists and pages.
void AddTownPart(Tour& t, bool late);

inline void BuildTour(Tour& t, bool late)
{
    AddStartPart(t, late);
    AddTownPart(t, late);
}

}  // namespace legibility

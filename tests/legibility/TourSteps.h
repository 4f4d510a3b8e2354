// What the parts of the legibility tour share: where the game stands and the ways between the
// square and its places.
#pragma once
#include <string>

#include "Kit.h"
#include "core/CGameSystem.h"
#include "core/CTitleScene.h"
#include "tests/core/CoreTestSupport.h"
#include "tests/legibility/Tour.h"
#include "tests/party/PartyTestSupport.h"
#include "tests/town/TownRunSupport.h"
#include "town/CTown.h"

namespace legibility {

using coretest::kCancel;
using coretest::kDecide;
using coretest::kDown;
using coretest::kLeft;
using coretest::kRight;
using coretest::kUp;
using partytest::kButton4;

// The square taking input.
inline bool InSquare(const CGameSystem& s)
{
    return s.sceneState == SCENE_TOWN && s.town->facility == PLACE_SQUARE && s.town->squareState == 1;
}

// A place at its menu, where cancel leaves.
inline bool PlaceTakesInput(const CGameSystem& s)
{
    return s.sceneState == SCENE_TOWN && townrun::PlaceTakesInput(*s.town);
}

// From the square into place `place` (1..8), at its menu.
inline void EnterPlace(Tour& t, int place)
{
    t.Until("the square", InSquare);
    t.PressUntil("the square's row for place " + std::to_string(place), kDown,
                 [place](const CGameSystem& s) { return s.town->squareCursor == place - 1; });
    t.Press(kDecide);
    t.Until("place " + std::to_string(place) + " at its menu",
            [place](const CGameSystem& s) { return s.town->facility == place && PlaceTakesInput(s); });
}

// From a place's menu back to the square.
inline void LeaveToSquare(Tour& t)
{
    t.PressUntil("the square", kCancel, InSquare, 12, 40);
}

}  // namespace legibility

// What the parts of the legibility tour share: where the game stands and the ways between the
// square and its places.
#pragma once
#include <string>

#include "Kit.h"
#include "core/CGameSystem.h"
#include "core/CTitleScene.h"
#include "tests/legibility/Tour.h"
#include "town/CTown.h"

namespace legibility {

constexpr int kUp = PAD_INPUT_UP;
constexpr int kDown = PAD_INPUT_DOWN;
constexpr int kLeft = PAD_INPUT_LEFT;
constexpr int kRight = PAD_INPUT_RIGHT;
constexpr int kDecide = PAD_INPUT_1;
constexpr int kCancel = PAD_INPUT_2;
constexpr int kButton4 = PAD_INPUT_4;
constexpr int kButton5 = PAD_INPUT_5;

// The square taking input.
inline bool InSquare(const CGameSystem& s)
{
    return s.sceneState == SCENE_TOWN && s.town->facility == PLACE_SQUARE && s.town->squareState == 1;
}

// A place at its menu, where cancel leaves.
inline bool PlaceTakesInput(const CGameSystem& s)
{
    if (s.sceneState != SCENE_TOWN) return false;
    const CTown& town = *s.town;
    switch (town.facility) {
    case PLACE_LEVEL_UP_HOUSE: return town.LevelUpState == 1;
    case PLACE_TRAINING_HOUSE: return town.TrainingState == 1;
    case PLACE_PARTY_HOUSE: return town.PartyHouseState == 1;
    case PLACE_SHOP: return town.ShopState == 1;
    case PLACE_RECORDS_HOUSE: return town.RecordsState == 1;
    case PLACE_LABYRINTH_GATE: return town.GateState == 1;
    case PLACE_SAVE_HOUSE: return town.SaveHouseState == 1;
    case PLACE_CORRIDOR_GATE: return town.CorridorGateState == 1;
    default: return false;
    }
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

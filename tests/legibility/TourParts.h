// The parts of the legibility tour, each in a file of its own; BuildTour puts them in order.
// Every part starts and ends in the square taking input.
#pragma once
#include "tests/legibility/Tour.h"

namespace legibility {

// The title's splash and menu, a new game and the square; a late tour then gives the game a late
// game's state (LateGame).
void AddStartPart(Tour& t, bool late);
// Every town place with its lists and pages.
void AddTownPart(Tour& t, bool late);
// Every page of the camp menu and the options.
void AddCampPart(Tour& t, bool late);
// Battles with one to five enemies: the command, skill, target and item menus, the ailment
// plates and the result screens.
void AddBattlePart(Tour& t, bool late);
// The labyrinth and its map, the endless corridor and its exchange, and dialogue with each
// speaker layout.
void AddFieldPart(Tour& t, bool late);
// The title again: its load list with a full and an empty slot chosen (every slot full in a late
// tour) and its options.
void AddTitlePart(Tour& t, bool late);

inline void BuildTour(Tour& t, bool late)
{
    AddStartPart(t, late);
    AddTownPart(t, late);
    AddCampPart(t, late);
    AddBattlePart(t, late);
    AddFieldPart(t, late);
    AddTitlePart(t, late);
}

// A late game's state: forty companions at levels in the tens of thousands, seven-digit money,
// achievements earned, revealed and hidden (those whose conditions now hold are earned when the
// party next arrives in the square), enemies defeated, items held, the deep floors and the
// corridor reached.
void LateGame(CGameSystem& s);

}  // namespace legibility

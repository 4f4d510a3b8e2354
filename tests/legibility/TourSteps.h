// What the parts of the legibility tour share: where the game stands and the ways between the
// square and its places.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "Kit.h"
#include "core/CGameSystem.h"
#include "core/CTitleScene.h"
#include "labyrinth/CLabyrinth.h"
#include "party/CCampMenu.h"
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

// The labyrinth's party standing and taking input (no event, no camp, no battle under way).
inline bool Walking(const CGameSystem& s)
{
    return s.sceneState == SCENE_LABYRINTH && s.labyrinth->LabyrinthState == 1;
}

// The camp menu's top at rest, taking input.
inline bool CampTop(const CGameSystem& s)
{
    return s.sceneState == SCENE_CAMP_MENU && s.campMenu->screen == CAMP_TOP && s.campMenu->topState == TOP_CHOOSING;
}

// From the square or the labyrinth's walk: cancel opens the camp menu.
inline void OpenCamp(Tour& t)
{
    t.PressUntil("the camp menu", kCancel, [](const CGameSystem& s) { return s.sceneState == SCENE_CAMP_MENU; }, 3, 40);
    t.Until("the camp menu's top", CampTop);
}

// The camp menu's top entries, by their cursor.
enum CampTopEntry : int {
    kCampStatusEntry = 0,
    kCampEquipmentEntry = 1,
    kCampItemsEntry = 2,
    kCampEscapeEntry = 3,
    kCampFormationEntry = 4,
    kCampSkillsEntry = 5,
    kCampRestEntry = 6,
    kCampOptionsEntry = 7,
};

// The camp top's cursor onto `entry` (0..3 the upper row, 4..7 the lower): up and down change
// the row, right walks along it.
inline void CampCursorTo(Tour& t, int entry)
{
    t.PressUntil("the camp's row of entry " + std::to_string(entry), kDown,
                 [entry](const CGameSystem& s) { return s.campMenu->topCursor / 4 == entry / 4; }, 2);
    t.PressUntil("the camp's entry " + std::to_string(entry), kRight,
                 [entry](const CGameSystem& s) { return s.campMenu->topCursor == entry; }, 4);
}

// From the camp top into `entry`'s screen.
inline void OpenCampEntry(Tour& t, int entry)
{
    t.Until("the camp menu's top", CampTop);
    CampCursorTo(t, entry);
    t.Press(kDecide);
    t.Until("camp screen " + std::to_string(entry + 1),
            [entry](const CGameSystem& s) { return s.campMenu->screen == entry + 1; });
}

// A camp entry that only answers (a refusal, a question): opened, looked at, and left with `key`
// back to the camp menu's top.
inline void LookAtCampAnswer(Tour& t, int entry, const std::string& screen, int key, int wait = 15)
{
    OpenCampEntry(t, entry);
    t.Wait(wait).Look(screen);
    t.PressUntil("the camp menu's top", key, CampTop, 3, 16);
}

// What stands for a screen's cursor: the entry it is on.
using CursorOf = std::function<int(const CGameSystem&)>;

// The entry chosen at the last look of `screen` judged against itself unchosen: `away` moves the
// cursor off it for a look at the same screen, and `back` brings it to that entry again.
inline void LookUnchosen(Tour& t, const std::string& screen, int away, int back, CursorOf cursor, int wait = 10)
{
    auto was = std::make_shared<int>(0);
    t.Change([was, cursor](CGameSystem& s) { *was = cursor(s); });
    t.PressUntil(screen + ": the cursor moved off its entry", away,
                 [was, cursor](const CGameSystem& s) { return cursor(s) != *was; }, 2);
    t.Wait(wait).Unchosen(screen);
    t.PressUntil(screen + ": its entry chosen again", back,
                 [was, cursor](const CGameSystem& s) { return cursor(s) == *was; }, 8);
    t.Wait(wait);
}

// A yes/no question's cursor: left and right both turn it to the other answer.
inline int YesNoCursor(const CGameSystem& s)
{
    return s.yesNoCursor;
}

// From anywhere in the camp menu opened in the town back to the square, through whatever
// announcement the arrival brings.
inline void CampToSquare(Tour& t)
{
    t.PressUntil("the square", kCancel, InSquare, 16, 40);
}

}  // namespace legibility

// The tour's start: the title's splash and menu, a new game, and the square; a late tour then
// gives the game a late game's state.
#include "core/CGameSystem.h"
#include "core/CTitleScene.h"
#include "tests/legibility/TourParts.h"
#include "tests/legibility/TourSteps.h"

namespace legibility {

void AddStartPart(Tour& t, bool /*late*/)
{
    t.Until("the splash", [](const CGameSystem& s) { return s.sceneState == SCENE_TITLE && s.sceneTimer > 90; });
    t.Part("title").Look("splash").Part("");
    t.PressUntil("the menu", kDecide, [](const CGameSystem& s) { return s.title->titleState == 1; });
    t.Wait(90);
    t.Part("title").Look("menu").Part("");
    t.PressUntil("New Game", kUp, [](const CGameSystem& s) { return s.title->menuCursor == 0; });
    t.Press(kDecide);
    t.Until("the square", InSquare, 1200);
    t.Wait(30);
    t.Look("square");
}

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

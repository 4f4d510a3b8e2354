// The tour's title part: back to the title through the camp menu's options, the title's menu,
// its load list and every row of its options; then into a game again, a new one in an early
// tour and a saved one in a late tour, and the square.
#include "party/CPartyRoster.h"
#include "tests/legibility/TourParts.h"
#include "tests/legibility/TourSteps.h"

namespace legibility {

namespace {

constexpr int kSaveHousePlace = 7;
constexpr int kTitleSlots = 5;
constexpr int kTitleOptionRows = 7;
constexpr int kCampReturnRow = 7;

// Some slot holds a save, as the save house or the title's list last surveyed them.
bool AnySlotUsed(const CGameSystem& s)
{
    for (int slot = 1; slot <= kTitleSlots; ++slot)
        if (s.town->SlotUsedFlags[slot] >= 1) return true;
    return false;
}

bool TitleMenuTakesInput(const CGameSystem& s)
{
    return s.sceneState == SCENE_TITLE && s.title->titleState == 1 && s.sceneTimer >= 60;
}

GameTest TitleState(int state)
{
    return [state](const CGameSystem& s) { return s.sceneState == SCENE_TITLE && s.title->titleState == state; };
}

// The load list is seen with a full slot chosen, and a late tour loads a slot at the end: the
// town part saves into the slots, and a tour that left it out saves one here. Every step passes
// at once when the list shows a save already.
void SaveUnlessSaved(Tour& t)
{
    EnterPlace(t, kSaveHousePlace);
    t.PressUntil("the save row", kUp, [](const CGameSystem& s) { return s.town->SaveMenuCursor == 0; }, 5);
    t.Press(kDecide);
    t.Until("the save list",
            [](const CGameSystem& s) { return s.town->SaveHouseState == 10 && s.sceneTimer >= 20; });
    t.PressUntil("a slot saved, or the question", kDecide,
                 [](const CGameSystem& s) { return AnySlotUsed(s) || s.town->SaveHouseState == 11; }, 3, 20);
    t.PressUntil("a slot saved, or yes", kLeft,
                 [](const CGameSystem& s) { return AnySlotUsed(s) || s.yesNoCursor == 0; }, 2);
    t.PressUntil("a slot saved", kDecide, AnySlotUsed, 3, 20);
    LeaveToSquare(t);
}

void BackToTitle(Tour& t)
{
    OpenCamp(t);
    OpenCampEntry(t, kCampOptionsEntry);
    t.PressUntil("the options' last row", kUp,
                 [](const CGameSystem& s) { return s.campMenu->optionsCursor == kCampReturnRow; }, 8);
    t.Press(kDecide);
    t.Until("the question", [](const CGameSystem& s) { return s.campMenu->optionsState == 10; });
    t.Wait(20).Look("return question");
    LookUnchosen(t, "return question", kLeft, kRight, YesNoCursor);
    t.PressUntil("yes", kLeft, [](const CGameSystem& s) { return s.yesNoCursor == 0; }, 2);
    t.Press(kDecide);
    t.Until("the title's menu", TitleMenuTakesInput, 400);
    t.Look("menu after play");
}

void TitleLoadList(Tour& t, bool late)
{
    t.PressUntil("Load", kDown, [](const CGameSystem& s) { return s.title->menuCursor == 1; }, 4);
    t.Press(kDecide);
    t.Until("the load list", TitleState(20));
    t.Wait(40);
    // An early tour saved in slot 1 only, its slot 2 is empty; a late tour's hold what the tour
    // saved.
    const int shown = late ? kTitleSlots : 2;
    for (int slot = 1; slot <= shown; ++slot) {
        t.PressUntil("slot " + std::to_string(slot), kRight,
                     [slot](const CGameSystem& s) { return s.title->listCursor == slot; }, kTitleSlots);
        const std::string early = slot == 1 ? "load list, full slot" : "load list, empty slot";
        t.Wait(10).Look(late ? "load list slot " + std::to_string(slot) : early);
        if (slot == 1) {
            LookUnchosen(t, late ? "load list slot 1" : early, kRight, kLeft,
                         [](const CGameSystem& s) { return s.title->listCursor; });
        }
    }
    t.Press(kCancel);
    t.Until("the title's menu", TitleMenuTakesInput);
}

void TitleOptionPages(Tour& t)
{
    t.PressUntil("Options", kDown, [](const CGameSystem& s) { return s.title->menuCursor == 2; }, 4);
    t.Press(kDecide);
    t.Until("the options", TitleState(30));
    t.Wait(20);
    // Each row brings its own help line; up and down change no setting.
    for (int row = 0; row < kTitleOptionRows; ++row) {
        t.PressUntil("options row " + std::to_string(row + 1), kDown,
                     [row](const CGameSystem& s) { return s.title->listCursor == row; }, kTitleOptionRows);
        t.Wait(6).Look("options row " + std::to_string(row + 1));
    }
    LookUnchosen(t, "options row " + std::to_string(kTitleOptionRows), kUp, kDown,
                 [](const CGameSystem& s) { return s.title->listCursor; });
    t.Press(kCancel);
    t.Until("the title's menu", TitleMenuTakesInput);
}

void TitleNewGame(Tour& t)
{
    t.PressUntil("New Game", kUp, [](const CGameSystem& s) { return s.title->menuCursor == 0; }, 4);
    t.Press(kDecide);
    t.Until("the square", InSquare, 1200);
}

void TitleLoadSaved(Tour& t)
{
    t.PressUntil("Load", kUp, [](const CGameSystem& s) { return s.title->menuCursor == 1; }, 4);
    t.Press(kDecide);
    t.Until("the load list", [](const CGameSystem& s) { return TitleState(20)(s) && s.sceneTimer >= 20; });
    t.PressUntil("a saved slot", kRight,
                 [](const CGameSystem& s) { return s.town->SlotUsedFlags[s.title->listCursor] >= 1; }, kTitleSlots);
    t.Press(kDecide);
    t.Until("the load question", TitleState(21));
    t.PressUntil("yes", kLeft, [](const CGameSystem& s) { return s.yesNoCursor == 0; }, 2);
    t.Press(kDecide);
    // The arrival may announce achievements first.
    t.PressUntil("the square", kCancel, InSquare, 16, 40);
    // A slot saved before the late game's state was given lacks it.
    t.Change([](CGameSystem& s) {
        if (s.roster->words[Word::recruitedFlags + 40] == 0) LateGame(s);
    });
}

}  // namespace

void AddTitlePart(Tour& t, bool late)
{
    t.Part("title");
    t.Until("the square", InSquare);
    SaveUnlessSaved(t);
    BackToTitle(t);
    TitleLoadList(t, late);
    TitleOptionPages(t);
    if (late)
        TitleLoadSaved(t);
    else
        TitleNewGame(t);
    t.Wait(30).Look("square again");
    t.Part("");
}

}  // namespace legibility

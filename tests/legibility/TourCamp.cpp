// The tour's camp part: the camp menu opened in the square and every screen behind it, each page
// of the status, the equipment's lists, the four item categories, the formation's two picks, the
// skill list, the refusals the town gives (escape, rest) and every row of the options.
#include "tests/legibility/TourParts.h"
#include "tests/legibility/TourSteps.h"

namespace legibility {

namespace {

// Back to the camp top from any depth of its screens.
void BackToCampTop(Tour& t)
{
    t.PressUntil("the camp menu's top", kCancel, CampTop, 6, 16);
}

void CampStatusPages(Tour& t)
{
    OpenCampEntry(t, kCampStatusEntry);
    t.Wait(10).Look("status members");
    LookUnchosen(t, "status members", kRight, kLeft, [](const CGameSystem& s) { return s.campMenu->statusSlot; });
    t.Press(kDecide);
    t.Until("status page 1", [](const CGameSystem& s) { return s.campMenu->statusState == STATUS_MAIN; });
    // The portrait slides in over the first frames of a page.
    t.Wait(30).Look("status page 1");
    t.Press(kButton4);
    t.Until("the status explanation",
            [](const CGameSystem& s) { return s.campMenu->statusState == STATUS_EXPLANATION; });
    t.Wait(10).Look("status explanation");
    t.Press(kCancel);
    t.Until("status page 1 again", [](const CGameSystem& s) { return s.campMenu->statusState == STATUS_MAIN; });
    t.Press(kDecide);
    t.Until("status page 2", [](const CGameSystem& s) { return s.campMenu->statusState == STATUS_SKILLS; });
    t.Wait(30).Look("status page 2");
    t.Press(kDecide);
    t.Until("status page 3", [](const CGameSystem& s) { return s.campMenu->statusState == STATUS_OTHER; });
    t.Wait(30).Look("status page 3");
    BackToCampTop(t);
}

void CampEquipmentLists(Tour& t)
{
    OpenCampEntry(t, kCampEquipmentEntry);
    t.Wait(10).Look("equipment members");
    LookUnchosen(t, "equipment members", kRight, kLeft, [](const CGameSystem& s) { return s.campMenu->equipMember; });
    t.Press(kDecide);
    t.Until("the equipment's slots",
            [](const CGameSystem& s) { return s.campMenu->equipState == EQUIP_CHOOSING_SLOT; });
    t.Wait(30).Look("equipment slots");
    LookUnchosen(t, "equipment slots", kDown, kUp, [](const CGameSystem& s) { return s.campMenu->equipSlot; });
    t.Press(kDecide);
    t.Until("the list of the first slot",
            [](const CGameSystem& s) { return s.campMenu->equipState == EQUIP_LIST_MAIN; });
    // The list opens on its take-off bar; the first row shows an item's details.
    t.Wait(20).Look("equipment list");
    t.Press(kDown);
    t.Wait(10).Look("equipment list item");
    t.Press(kCancel);
    t.Until("the equipment's slots again",
            [](const CGameSystem& s) { return s.campMenu->equipState == EQUIP_CHOOSING_SLOT; });
    t.Press(kDown);
    t.Press(kDecide);
    t.Until("the list of the other slots",
            [](const CGameSystem& s) { return s.campMenu->equipState == EQUIP_LIST_SUB; });
    t.Wait(20).Look("equipment list accessories");
    BackToCampTop(t);
}

void CampItemCategories(Tour& t)
{
    OpenCampEntry(t, kCampItemsEntry);
    t.Wait(20).Look("items categories");
    LookUnchosen(t, "items categories", kRight, kLeft, [](const CGameSystem& s) { return s.campMenu->itemsCategory; });
    for (int category = 0; category < 4; ++category) {
        t.PressUntil("item category " + std::to_string(category), kRight,
                     [category](const CGameSystem& s) { return s.campMenu->itemsCategory == category; }, 4);
        t.Press(kDecide);
        t.Until("the item list", [](const CGameSystem& s) { return s.campMenu->itemsState == 1; });
        t.Wait(10).Look("items list " + std::to_string(category + 1));
        t.Press(kCancel);
        t.Until("the item categories", [](const CGameSystem& s) { return s.campMenu->itemsState == 0; });
    }
    BackToCampTop(t);
}

void CampFormation(Tour& t)
{
    OpenCampEntry(t, kCampFormationEntry);
    t.Wait(10).Look("formation first");
    LookUnchosen(t, "formation first", kRight, kLeft, [](const CGameSystem& s) { return s.campMenu->formationFirst; });
    t.Press(kDecide);
    t.Until("the formation's second pick", [](const CGameSystem& s) { return s.campMenu->formationState == 1; });
    t.Wait(10).Look("formation second");
    LookUnchosen(t, "formation second", kRight, kLeft, [](const CGameSystem& s) { return s.campMenu->formationSecond; });
    BackToCampTop(t);
}

void CampSkillLearning(Tour& t)
{
    OpenCampEntry(t, kCampSkillsEntry);
    // The member cursor takes no input for its first frames.
    t.Wait(10).Look("skills members");
    LookUnchosen(t, "skills members", kRight, kLeft, [](const CGameSystem& s) { return s.campMenu->learnMember; });
    t.Press(kDecide);
    t.Until("the skill list", [](const CGameSystem& s) { return s.campMenu->learnState == 1; });
    t.Wait(20).Look("skills list");
    LookUnchosen(t, "skills list", kDown, kUp, [](const CGameSystem& s) { return s.campMenu->learnRow; });
    BackToCampTop(t);
}

// Escape and rest have nothing to do in the town: each says so.
void CampRefusals(Tour& t)
{
    LookAtCampAnswer(t, kCampEscapeEntry, "escape refused", kDecide);
    LookAtCampAnswer(t, kCampRestEntry, "rest refused", kDecide);
}

void CampOptionRows(Tour& t)
{
    OpenCampEntry(t, kCampOptionsEntry);
    // Each row brings its own help line; up and down change no setting.
    for (int row = 0; row < 8; ++row) {
        t.PressUntil("options row " + std::to_string(row + 1), kDown,
                     [row](const CGameSystem& s) { return s.campMenu->optionsCursor == row; }, 8);
        t.Wait(6).Look("options row " + std::to_string(row + 1));
    }
    // The last row, back to the title, is marked by its band alone.
    LookUnchosen(t, "options row 8", kUp, kDown, [](const CGameSystem& s) { return s.campMenu->optionsCursor; });
    BackToCampTop(t);
}

}  // namespace

void AddCampPart(Tour& t, bool /*late*/)
{
    t.Part("camp");
    t.Until("the square", InSquare);
    OpenCamp(t);
    t.Wait(10).Look("menu");
    LookUnchosen(t, "menu", kRight, kLeft, [](const CGameSystem& s) { return s.campMenu->topCursor; });
    CampStatusPages(t);
    CampEquipmentLists(t);
    CampItemCategories(t);
    CampFormation(t);
    CampSkillLearning(t);
    CampRefusals(t);
    CampOptionRows(t);
    CampToSquare(t);
    t.Part("");
}

}  // namespace legibility

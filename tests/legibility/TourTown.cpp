// The tour's town part: every place with its menus, lists, pages and headings. The places' rows
// that open later in the story (the shop's crafting, the save house's exchanges) are opened
// first, and every character is given experience enough to level, so each screen has its words.
#include <algorithm>

#include "events/CEventManager.h"
#include "party/CPartyRoster.h"
#include "tables/CItemDatabase.h"
#include "tables/CRosterRecord.h"
#include "tests/legibility/TourParts.h"
#include "tests/legibility/TourSteps.h"
#include "town/TrainingHouse.h"


namespace legibility {

namespace {

using Field = int (*)(const CGameSystem&);

// A place's menu row: highlighted with down, then decide, until the place is in `state`.
void OpenRow(Tour& t, const std::string& what, Field cursor, int row, Field state, int target)
{
    t.PressUntil(what + " highlighted", kDown, [cursor, row](const CGameSystem& s) { return cursor(s) == row; });
    t.Press(kDecide);
    t.Until(what, [state, target](const CGameSystem& s) { return state(s) == target; });
    t.Wait(20);
}

// Decide until the place is in `target`.
void DecideTo(Tour& t, const std::string& what, Field state, int target)
{
    t.PressUntil(what, kDecide, [state, target](const CGameSystem& s) { return state(s) == target; }, 4, 30);
    t.Wait(20);
}

// Cancel until the place is in `target` (its menu: 1).
void CancelTo(Tour& t, Field state, int target = 1)
{
    t.PressUntil("the state " + std::to_string(target), kCancel,
                 [state, target](const CGameSystem& s) { return state(s) == target; }, 8, 30);
    t.Wait(10);
}

void Opening(CGameSystem& s)
{
    // Crafting in the shop, both exchanges in the save house.
    s.events->eventFlags[44] = 2;
    s.events->eventFlags[62] = 2;
    s.events->eventFlags[67] = 2;
    // The training house's subclass row, with a token to learn one.
    ItemStock::obtained[training::kSubclassToken] = 1;
    ItemStock::count[training::kSubclassToken] = std::max(ItemStock::count[training::kSubclassToken], 3);
    CPartyRoster& roster = *s.roster;
    for (int c = 1; c < 100; ++c) {
        if (!roster.IsRecruited(c)) continue;
        CRosterRecord& r = *roster.GetRecord(c);
        // Levels to come down from, experience for three more.
        if (r.level < 5) {
            r.level = 5;
            r.RecomputeStats(1);
        }
        r.exp = CPartyRoster::GetExpForLevels(r.level, 3, r.expRate);
    }
}

void LevelUpHouse(Tour& t)
{
    const Field cursor = [](const CGameSystem& s) { return s.town->LevelUpMenuCursor; };
    const Field state = [](const CGameSystem& s) { return s.town->LevelUpState; };
    EnterPlace(t, PLACE_LEVEL_UP_HOUSE);
    t.Wait(30).Look("level-up house/menu");
    OpenRow(t, "the level-up list", cursor, 0, state, 10);
    t.Look("level-up house/level-up list");
    DecideTo(t, "the level-up heading", state, 11);
    t.Look("level-up house/level-up heading");
    CancelTo(t, state);
    OpenRow(t, "the bonus list", cursor, 2, state, 30);
    t.Look("level-up house/bonus list");
    DecideTo(t, "the bonus allocation", state, 31);
    t.Look("level-up house/bonus allocation");
    CancelTo(t, state);
    OpenRow(t, "the special items", cursor, 3, state, 40);
    t.Look("level-up house/special items");
    CancelTo(t, state);
    OpenRow(t, "the level-down list", cursor, 4, state, 50);
    t.Look("level-up house/level-down list");
    DecideTo(t, "the level-down heading", state, 51);
    t.Look("level-up house/level-down heading");
    CancelTo(t, state);
    OpenRow(t, "the unification", cursor, 5, state, 60);
    t.Look("level-up house/unification");
    CancelTo(t, state);
    LeaveToSquare(t);
}

void TrainingHouse(Tour& t)
{
    const Field cursor = [](const CGameSystem& s) { return s.town->TrainingMenuCursor; };
    const Field state = [](const CGameSystem& s) { return s.town->TrainingState; };
    EnterPlace(t, PLACE_TRAINING_HOUSE);
    t.Wait(30).Look("training house/menu");
    OpenRow(t, "the training list", cursor, 0, state, training::TS_STAT_LIST);
    t.Look("training house/training list");
    DecideTo(t, "the stat rows", state, training::TS_STAT_ROWS);
    t.Look("training house/stat rows");
    CancelTo(t, state);
    OpenRow(t, "the reset list", cursor, 1, state, training::TS_RESET_LIST);
    t.Look("training house/reset list");
    DecideTo(t, "the reset heading", state, training::TS_RESET_PREVIEW);
    t.Look("training house/reset heading");
    CancelTo(t, state);
    OpenRow(t, "the subclass list", cursor, 2, state, training::TS_SUBCLASS_LIST);
    t.Look("training house/subclass list");
    DecideTo(t, "the subclass choices", state, training::TS_SUBCLASS_CHOICES);
    t.Look("training house/subclass choices");
    CancelTo(t, state);
    LeaveToSquare(t);
}

void PartyHouse(Tour& t)
{
    const Field cursor = [](const CGameSystem& s) { return s.town->PartyHouseCursor; };
    const Field state = [](const CGameSystem& s) { return s.town->PartyHouseState; };
    EnterPlace(t, PLACE_PARTY_HOUSE);
    t.Wait(30).Look("party house/menu");
    OpenRow(t, "the formation", cursor, 0, state, 10);
    t.Look("party house/formation");
    DecideTo(t, "the party change list", state, 11);
    t.Look("party house/party change list");
    CancelTo(t, state);
    OpenRow(t, "the removal choice", cursor, 1, state, 20);
    t.Look("party house/removal choice");
    CancelTo(t, state);
    OpenRow(t, "the favourites to call", cursor, 2, state, 30);
    t.Look("party house/call favourite");
    CancelTo(t, state);
    OpenRow(t, "the favourites to register", cursor, 3, state, 40);
    t.Look("party house/register favourite");
    CancelTo(t, state);
    LeaveToSquare(t);
}

void Shop(Tour& t, bool late)
{
    const Field cursor = [](const CGameSystem& s) { return s.town->ShopMenuCursor; };
    const Field state = [](const CGameSystem& s) { return s.town->ShopState; };
    const Field category = [](const CGameSystem& s) { return s.town->ShopCategory; };
    EnterPlace(t, PLACE_SHOP);
    t.Wait(30).Look("shop/menu");
    static const char* const kKinds[] = {"main equipment", "sub equipment", "materials"};
    // Buying offers two kinds, selling three, crafting two.
    const struct {
        int row, categories, state;
        const char* name;
    } lists[] = {{0, 2, 10, "buy"}, {1, 3, 20, "sell"}, {2, 2, 30, "craft"}};
    for (const auto& list : lists) {
        // A new game has no recipe yet: its craft lists do not open.
        if (list.state == 30 && !late) continue;
        OpenRow(t, std::string("the ") + list.name + " kinds", cursor, list.row, state, list.state);
        t.Look(std::string("shop/") + list.name + " kinds");
        for (int k = 0; k < list.categories; ++k) {
            t.PressUntil(std::string("the kind ") + kKinds[k], kDown,
                         [category, k](const CGameSystem& s) { return category(s) == k; });
            DecideTo(t, std::string("the ") + list.name + " list", state, list.state + 1);
            t.Look(std::string("shop/") + list.name + " " + kKinds[k]);
            if (list.state == 30 && k == 0) {
                DecideTo(t, "the craft prompt", state, 32);
                t.Look("shop/craft prompt");
                CancelTo(t, state, 31);
            }
            CancelTo(t, state, list.state);
        }
        CancelTo(t, state);
    }
    LeaveToSquare(t);
}

void RecordsHouse(Tour& t, bool late)
{
    const Field cursor = [](const CGameSystem& s) { return s.town->RecordsMenuCursor; };
    const Field state = [](const CGameSystem& s) { return s.town->RecordsState; };
    EnterPlace(t, PLACE_RECORDS_HOUSE);
    t.Wait(30).Look("records house/menu");
    // The compendium opens once an enemy was defeated.
    if (late) {
        OpenRow(t, "the compendium", cursor, 0, state, 10);
        t.Wait(30).Look("records house/compendium");
        t.Press(kDown, 3);
        t.Wait(20).Look("records house/compendium, fourth entry");
        CancelTo(t, state);
    }
    OpenRow(t, "the achievement grid", cursor, 1, state, 20);
    t.Wait(60).Look("records house/achievement grid");
    CancelTo(t, state);
    OpenRow(t, "the extra achievement grid", cursor, 2, state, 30);
    t.Wait(60).Look("records house/extra achievement grid");
    CancelTo(t, state);
    LeaveToSquare(t);
}

void LabyrinthGate(Tour& t)
{
    EnterPlace(t, PLACE_LABYRINTH_GATE);
    t.Wait(30).Look("labyrinth gate/warp list");
    LeaveToSquare(t);
}

void SaveHouse(Tour& t, bool late)
{
    const Field cursor = [](const CGameSystem& s) { return s.town->SaveMenuCursor; };
    const Field state = [](const CGameSystem& s) { return s.town->SaveHouseState; };
    const Field slot = [](const CGameSystem& s) { return s.town->SaveSlot; };
    EnterPlace(t, PLACE_SAVE_HOUSE);
    t.Wait(30).Look("save house/menu");
    OpenRow(t, "the save list", cursor, 0, state, 10);
    t.Wait(30).Look("save house/save list");
    // A late game fills every slot.
    for (int k = 1; late && k <= 5; ++k) {
        t.PressUntil("slot " + std::to_string(k), kRight, [slot, k](const CGameSystem& s) { return slot(s) == k; });
        DecideTo(t, "the save question", state, 11);
        if (k == 1) t.Look("save house/save question");
        t.PressUntil("yes", kLeft, [](const CGameSystem& s) { return s.yesNoCursor == 0; });
        DecideTo(t, "the save's result", state, 12);
        if (k == 1) t.Look("save house/saved");
        t.PressUntil("the save list again", kDecide, [state](const CGameSystem& s) { return state(s) == 10; }, 4, 30);
    }
    if (late) t.Wait(20).Look("save house/save list, full");
    CancelTo(t, state);
    OpenRow(t, "the load list", cursor, 1, state, 20);
    t.Wait(30).Look("save house/load list");
    CancelTo(t, state);
    OpenRow(t, "the jewel exchange", cursor, 2, state, 30);
    t.Wait(30).Look("save house/jewel exchange");
    CancelTo(t, state);
    OpenRow(t, "the awakening exchange", cursor, 3, state, 40);
    t.Wait(30).Look("save house/awakening exchange");
    CancelTo(t, state);
    LeaveToSquare(t);
}

}  // namespace

void AddTownPart(Tour& t, bool late)
{
    t.Part("town");
    t.Change(Opening);
    if (late) {
        // Coming back to the square earns what the late game's state has won: the grid of
        // achievements, then the box of their rewards.
        EnterPlace(t, PLACE_LEVEL_UP_HOUSE);
        t.PressUntil("the square's arrival", kCancel,
                     [](const CGameSystem& s) { return s.town->facility == PLACE_SQUARE; }, 8, 30);
        t.Until("the achievement grid", [](const CGameSystem& s) { return s.town->squareState == 1000; });
        t.Wait(100).Look("square/achievement grid");
        t.Until("the reward box", [](const CGameSystem& s) { return s.town->squareState % 100 == 1; }, 400);
        t.Wait(20).Look("square/reward box");
        t.PressUntil("the square", kDecide, InSquare, 12, 40);
    }
    LevelUpHouse(t);
    TrainingHouse(t);
    PartyHouse(t);
    Shop(t, late);
    RecordsHouse(t, late);
    LabyrinthGate(t);
    SaveHouse(t, late);
    if (late) {
        EnterPlace(t, PLACE_CORRIDOR_GATE);
        t.Wait(30).Look("corridor gate/menu");
        LeaveToSquare(t);
    }
    t.Part("");
}

}  // namespace legibility

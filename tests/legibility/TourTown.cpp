// The tour's town part: every place with its menus, lists, pages and headings. The places' rows
// that open later in the story (the shop's crafting, the save house's exchanges) are opened
// first, and every character is given experience enough to level, so each screen has its words.
#include <algorithm>
#include <iterator>
#include <memory>
#include <vector>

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

// A menu row's page: opened, looked at once it stands, and left for the menu.
void LookAtRow(Tour& t, const std::string& page, Field cursor, int row, Field state, int target, int wait = 30)
{
    OpenRow(t, "the " + page, cursor, row, state, target);
    t.Wait(wait).Look(page);
    CancelTo(t, state);
}

// What a look that changes the roster puts back once it is done, so that the screens after it
// show what they showed before.
struct KeptRecords {
    std::vector<CRosterRecord> records;
    int64_t money = 0;
    int64_t raisesBought = 0;
};

// Keeps every recruited character's record and the party's money.
GameChange KeepRecords(std::shared_ptr<KeptRecords> kept)
{
    return [kept](CGameSystem& s) {
        CPartyRoster& roster = *s.roster;
        kept->records.clear();
        for (int c = 1; c < kScratchRecord; ++c) {
            if (roster.IsRecruited(c)) kept->records.push_back(*roster.GetRecord(c));
        }
        kept->money = roster.Get64(Word::money);
        kept->raisesBought = roster.Get64(Word::statRaisesBought);
    };
}

// Puts back the levels, experience, points and raises kept, and the money; before the party
// leaves the place, so that no achievement is earned on the way back to the square.
GameChange PutBackRecords(std::shared_ptr<KeptRecords> kept)
{
    return [kept](CGameSystem& s) {
        CPartyRoster& roster = *s.roster;
        for (const CRosterRecord& was : kept->records) {
            CRosterRecord& r = *roster.GetRecord(was.number);
            r.level = was.level;
            r.exp = was.exp;
            r.raisePoints = was.raisePoints;
            r.skillPoints = was.skillPoints;
            std::copy(std::begin(was.trainingRaises), std::end(was.trainingRaises), std::begin(r.trainingRaises));
            r.RecomputeStats(1);
        }
        roster.Set64(Word::money, kept->money);
        roster.Set64(Word::statRaisesBought, kept->raisesBought);
    };
}

// A raise bought on the stat rows' first row, judged while its flash lies over the row (the
// look begins the frame after the press), then put back.
void BuyRaise(Tour& t)
{
    auto kept = std::make_shared<KeptRecords>();
    t.PressUntil("the first stat row", kUp, [](const CGameSystem& s) { return s.town->TrainingRowCursor == 0; }, 16);
    t.Change(KeepRecords(kept));
    t.Press(kDecide, 1, 1);
    t.Until("the raise bought", [](const CGameSystem& s) { return s.town->TrainingFlashFrames < 10; }, 3);
    t.Look("training house/raise bought");
    t.Change(PutBackRecords(kept));
}

// A page a place's menu row opens, and the page decide opens from it (none: -1), with what is
// done there after its look (none: nullptr).
struct Page {
    int row, state;
    const char* name;
    int deeper;
    const char* deeperName;
    void (*atDeeper)(Tour&);
};

// The pages whose chosen entry is judged against itself unchosen: their cursor and the keys that
// move it off the entry and back.
struct ChoiceKeys {
    const char* page;
    Field cursor;
    int away, back;
};
const ChoiceKeys kChoiceKeys[] = {
    {"level-up list", [](const CGameSystem& s) { return s.town->LevelUpListPos; }, kRight, kLeft},
    {"bonus list", [](const CGameSystem& s) { return s.town->LevelUpListPos; }, kRight, kLeft},
    {"bonus allocation", [](const CGameSystem& s) { return s.town->BonusCursor; }, kDown, kUp},
    {"level-down list", [](const CGameSystem& s) { return s.town->LevelUpListPos; }, kRight, kLeft},
    {"training list", [](const CGameSystem& s) { return s.town->TrainingListCursor; }, kRight, kLeft},
    {"stat rows", [](const CGameSystem& s) { return s.town->TrainingRowCursor; }, kDown, kUp},
    {"formation", [](const CGameSystem& s) { return s.town->FormationSlotCursor; }, kRight, kLeft},
    {"party change list", [](const CGameSystem& s) { return s.town->RosterListCursor; }, kRight, kLeft},
};

// A look at a page, and its chosen entry against itself unchosen where the page has one.
void LookAtPage(Tour& t, const std::string& placeName, const char* page)
{
    t.Look(placeName + "/" + page);
    for (const ChoiceKeys& k : kChoiceKeys) {
        if (std::string(k.page) == page) LookUnchosen(t, placeName + "/" + page, k.away, k.back, k.cursor);
    }
}

// Into a place, a look at its menu and at each page, what `atMenu` does at the menu after them,
// and back to the square.
void VisitPages(Tour& t, int place, const std::string& placeName, Field cursor, Field state, const Page* pages,
                int count, void (*atMenu)(Tour&) = nullptr)
{
    EnterPlace(t, place);
    t.Wait(30).Look(placeName + "/menu");
    LookUnchosen(t, placeName + "/menu", kDown, kUp, cursor);
    for (int k = 0; k < count; ++k) {
        const Page& p = pages[k];
        OpenRow(t, p.name, cursor, p.row, state, p.state);
        LookAtPage(t, placeName, p.name);
        if (p.deeper >= 0) {
            DecideTo(t, p.deeperName, state, p.deeper);
            LookAtPage(t, placeName, p.deeperName);
            if (p.atDeeper != nullptr) p.atDeeper(t);
        }
        CancelTo(t, state);
    }
    if (atMenu != nullptr) atMenu(t);
    LeaveToSquare(t);
}

// The bulk level-up spends the experience Opening gave every character: its window of what each
// gained, once its flash has faded, then the levels put back.
void BulkLevelUp(Tour& t)
{
    const Field cursor = [](const CGameSystem& s) { return s.town->LevelUpMenuCursor; };
    const Field state = [](const CGameSystem& s) { return s.town->LevelUpState; };
    auto kept = std::make_shared<KeptRecords>();
    t.Change(KeepRecords(kept));
    OpenRow(t, "the bulk level-up", cursor, 1, state, 20);
    t.Until("the bulk level-up's window standing",
            [](const CGameSystem& s) { return s.town->LevelUpState == 20 && s.sceneTimer >= 40; });
    t.Look("level-up house/bulk level-up");
    // It takes the way back from its hundredth frame.
    t.Until("the bulk level-up's end", [](const CGameSystem& s) { return s.sceneTimer >= 100; });
    CancelTo(t, state);
    t.Change(PutBackRecords(kept));
}

constexpr Page kLevelUpPages[] = {
    {0, 10, "level-up list", 11, "level-up heading", nullptr},
    {2, 30, "bonus list", 31, "bonus allocation", nullptr},
    {3, 40, "special items", -1, nullptr, nullptr},
    {4, 50, "level-down list", 51, "level-down heading", nullptr},
    {5, 60, "unification", -1, nullptr, nullptr},
};
constexpr Page kTrainingPages[] = {
    {0, training::TS_STAT_LIST, "training list", training::TS_STAT_ROWS, "stat rows", BuyRaise},
    {1, training::TS_RESET_LIST, "reset list", training::TS_RESET_PREVIEW, "reset heading", nullptr},
    {2, training::TS_SUBCLASS_LIST, "subclass list", training::TS_SUBCLASS_CHOICES, "subclass choices", nullptr},
};
constexpr Page kPartyHousePages[] = {
    {0, 10, "formation", 11, "party change list", nullptr},
    {1, 20, "removal choice", -1, nullptr, nullptr},
    {2, 30, "call favourite", -1, nullptr, nullptr},
    {3, 40, "register favourite", -1, nullptr, nullptr},
};

void Shop(Tour& t, bool late)
{
    const Field cursor = [](const CGameSystem& s) { return s.town->ShopMenuCursor; };
    const Field state = [](const CGameSystem& s) { return s.town->ShopState; };
    const Field category = [](const CGameSystem& s) { return s.town->ShopCategory; };
    EnterPlace(t, PLACE_SHOP);
    t.Wait(30).Look("shop/menu");
    LookUnchosen(t, "shop/menu", kDown, kUp, cursor);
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
        if (list.state == 10) LookUnchosen(t, "shop/buy kinds", kDown, kUp, category);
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

// What a first expedition leaves in the compendium: floor 1's three enemies, a few of each.
constexpr struct {
    int enemy, defeated;
} kFirstDefeats[] = {{101, 4}, {102, 2}, {103, 7}};
constexpr int kFirstBattlesWon = 6;

// The early compendium's record, kept to be put back.
struct KeptDefeats {
    int32_t battlesWon = 0;
    int32_t counts[std::size(kFirstDefeats)] = {};
};

void RecordsHouse(Tour& t, bool late)
{
    const Field cursor = [](const CGameSystem& s) { return s.town->RecordsMenuCursor; };
    const Field state = [](const CGameSystem& s) { return s.town->RecordsState; };
    EnterPlace(t, PLACE_RECORDS_HOUSE);
    t.Wait(30).Look("records house/menu");
    // The compendium opens once an enemy was defeated: a new game, before its first battle, is
    // given a first expedition's defeats for the look, and has them taken away again.
    auto kept = std::make_shared<KeptDefeats>();
    if (!late) {
        t.Change([kept](CGameSystem& s) {
            CPartyRoster& roster = *s.roster;
            kept->battlesWon = roster.words[Word::battlesWon];
            roster.words[Word::battlesWon] = std::max(kept->battlesWon, kFirstBattlesWon);
            for (size_t k = 0; k < std::size(kFirstDefeats); ++k) {
                auto& count = roster.words[Word::DefeatCounts + kFirstDefeats[k].enemy];
                kept->counts[k] = count;
                count = std::max(count, kFirstDefeats[k].defeated);
            }
        });
    }
    OpenRow(t, "the compendium", cursor, 0, state, 10);
    t.Wait(30).Look("records house/compendium");
    if (late) {
        t.Press(kDown, 3);
        t.Wait(20).Look("records house/compendium, fourth entry");
    }
    CancelTo(t, state);
    if (!late) {
        t.Change([kept](CGameSystem& s) {
            CPartyRoster& roster = *s.roster;
            roster.words[Word::battlesWon] = kept->battlesWon;
            for (size_t k = 0; k < std::size(kFirstDefeats); ++k)
                roster.words[Word::DefeatCounts + kFirstDefeats[k].enemy] = kept->counts[k];
        });
    }
    const Field column = [](const CGameSystem& s) { return s.town->RecordsCursorA; };
    OpenRow(t, "the records house/achievement grid", cursor, 1, state, 20);
    t.Wait(60).Look("records house/achievement grid");
    LookUnchosen(t, "records house/achievement grid", kRight, kLeft, column);
    CancelTo(t, state);
    OpenRow(t, "the records house/extra achievement grid", cursor, 2, state, 30);
    t.Wait(60).Look("records house/extra achievement grid");
    LookUnchosen(t, "records house/extra achievement grid", kRight, kLeft, column);
    CancelTo(t, state);
    LeaveToSquare(t);
}

void LabyrinthGate(Tour& t)
{
    EnterPlace(t, PLACE_LABYRINTH_GATE);
    t.Wait(30).Look("labyrinth gate/warp list");
    LookUnchosen(t, "labyrinth gate/warp list", kDown, kUp, [](const CGameSystem& s) { return s.town->WarpCursor; });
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
    // The list opens on slot 1, empty in a new game.
    t.Wait(30).Look("save house/save list");
    LookUnchosen(t, "save house/save list", kRight, kLeft, slot);
    // A late game fills every slot; an early one saves in slot 1, to be seen chosen full.
    const int saves = late ? 5 : 1;
    for (int k = 1; k <= saves; ++k) {
        t.PressUntil("slot " + std::to_string(k), kRight, [slot, k](const CGameSystem& s) { return slot(s) == k; });
        DecideTo(t, "the save question", state, 11);
        if (late && k == 1) {
            t.Look("save house/save question");
            LookUnchosen(t, "save house/save question", kLeft, kRight, [](const CGameSystem& s) { return s.yesNoCursor; });
        }
        t.PressUntil("yes", kLeft, [](const CGameSystem& s) { return s.yesNoCursor == 0; });
        DecideTo(t, "the save's result", state, 12);
        if (late && k == 1) t.Look("save house/saved");
        t.PressUntil("the save list again", kDecide, [state](const CGameSystem& s) { return state(s) == 10; }, 4, 30);
    }
    t.Wait(20).Look("save house/save list, full");
    CancelTo(t, state);
    // The load list opens on slot 1, which holds a save now; an early game's slot 2 is empty.
    OpenRow(t, "the load list", cursor, 1, state, 20);
    t.Wait(30).Look("save house/load list");
    if (!late) {
        t.PressUntil("slot 2", kRight, [slot](const CGameSystem& s) { return slot(s) == 2; });
        t.Wait(20).Look("save house/load list, empty slot");
    }
    CancelTo(t, state);
    LookAtRow(t, "save house/jewel exchange", cursor, 2, state, 30);
    LookAtRow(t, "save house/awakening exchange", cursor, 3, state, 40);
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
    VisitPages(t, PLACE_LEVEL_UP_HOUSE, "level-up house", [](const CGameSystem& s) { return s.town->LevelUpMenuCursor; },
               [](const CGameSystem& s) { return s.town->LevelUpState; }, kLevelUpPages, int(std::size(kLevelUpPages)),
               BulkLevelUp);
    VisitPages(t, PLACE_TRAINING_HOUSE, "training house", [](const CGameSystem& s) { return s.town->TrainingMenuCursor; },
               [](const CGameSystem& s) { return s.town->TrainingState; }, kTrainingPages, int(std::size(kTrainingPages)));
    VisitPages(t, PLACE_PARTY_HOUSE, "party house", [](const CGameSystem& s) { return s.town->PartyHouseCursor; },
               [](const CGameSystem& s) { return s.town->PartyHouseState; }, kPartyHousePages,
               int(std::size(kPartyHousePages)));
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

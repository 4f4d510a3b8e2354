// The tour's start: the title's splash and menu, a new game, and the square; a late tour then
// gives the game a late game's state.
#include "core/CGameSystem.h"
#include "core/CTitleScene.h"
#include "events/CEventManager.h"
#include "party/CPartyRoster.h"
#include "tables/CItemDatabase.h"
#include "tables/CRosterRecord.h"
#include "tests/legibility/TourParts.h"
#include "tests/legibility/TourSteps.h"

namespace legibility {

void LateGame(CGameSystem& s)
{
    CPartyRoster& roster = *s.roster;
    for (int c = 1; c <= 40; ++c) {
        roster.words[Word::recruitedFlags + c] = 1;
        CRosterRecord& r = *roster.GetRecord(c);
        r.level = 20000 + 997 * c;
        r.battleCount = 4000 + 37 * c;
        // A point of bonus a level, most of it spent on defence (which no panel shows): the
        // allocation's rows hold five digits and the stock four.
        r.extraRaises[2] = 17400;
        r.raisePoints = r.level - 1 - r.extraRaises[2];
        r.RecomputeStats(1);
    }
    for (int slot = 0; slot < kFormationSlots; ++slot) roster.words[Word::PartyFormation + slot] = slot + 1;
    roster.Set64(Word::money, 4321987);
    roster.Set64(Word::totalExp, 987654321987LL);
    roster.Set64(Word::totalBattleMoney, 123456789LL);
    roster.words[Word::battlesWon] = 123456;
    roster.words[Word::deepestFloor] = 37;
    roster.words[Word::corridorLevel] = 24;
    for (int a = 0; a < kAchievements; ++a) roster.words[Word::achievementStates + a] = a % 4 == 3 ? 0 : a % 4 == 2 ? 1 : 2;
    for (int e = 101; e <= 541; ++e) roster.words[Word::DefeatCounts + e] = e % 7 == 0 ? 999 : e % 50 + 1;
    for (int id = 1; id < kItemIds; ++id) {
        if (!ItemStock::IsValidId(id) || id % 3 != 0) continue;
        ItemStock::count[id] = 20 + id % 150;
        ItemStock::obtained[id] = 1;
    }
    // The corridor gate stands in the square.
    s.events->eventFlags[4725] = 2;
    roster.RefreshPortraits();
}

void AddStartPart(Tour& t, bool late)
{
    t.Until("the splash", [](const CGameSystem& s) { return s.sceneState == SCENE_TITLE && s.sceneTimer > 90; });
    t.Part("title").Look("splash").Part("");
    t.PressUntil("the menu", kDecide, [](const CGameSystem& s) { return s.title->titleState == 1; });
    t.Wait(90);
    t.Part("title").Look("menu");
    LookUnchosen(t, "menu", kDown, kUp, [](const CGameSystem& s) { return s.title->menuCursor; });
    t.Part("");
    t.PressUntil("New Game", kUp, [](const CGameSystem& s) { return s.title->menuCursor == 0; });
    t.Press(kDecide);
    t.Until("the square", InSquare, 1200);
    t.Wait(30);
    // The square's places scroll through a band of their own that stays where it is: the chosen
    // place stands there, not where it stood unchosen.
    t.Part("title").Look("square").Part("");
    if (late) t.Change(LateGame);
}

}  // namespace legibility

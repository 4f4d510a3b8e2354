// The tour's field part: floor 1 through the labyrinth gate with its counters and its map, the
// arrival's talk and a passing companion's talk for the four ways the portraits stand (left,
// none, right, both), the camp menu as the labyrinth opens it; then the endless corridor through
// its gate, a maze level with its counters and map, its counters again over its cells and
// symbols with each condition badge, the exit pit, the rest floor with its exchange counter, and
// home again to the save house's two counters that take the corridor's jewels.
#include <algorithm>
#include <cstring>
#include <iterator>
#include <memory>
#include <vector>

#include "events/CEvent.h"
#include "events/CEventManager.h"
#include "tests/labyrinth/FloorRunSupport.h"
#include "tests/legibility/TourParts.h"
#include "tests/legibility/TourSteps.h"

namespace legibility {

namespace {

// Floor 1's entry talk, which plays on the party's first arrival: its first line has one portrait,
// on the left.
constexpr int kArrivalTalk = 100;
// A companion passing through floor 1: a line without a speaker, then one with a portrait on
// the right, then one with portraits on both sides.
constexpr int kPassingTalk = 122;
// The corridor's events.
constexpr int kFieldPit = 15;
constexpr int kFieldMazePit = 10000;
constexpr int kFieldRestPit = 20000;
constexpr int kFieldExchange = 27;
// The flag that puts the corridor gate in the square.
constexpr int kCorridorOpen = 4725;
constexpr int kCorridorGatePlace = 8;
constexpr int kLabyrinthGatePlace = 6;
// The save house trades the corridor's jewels once the story has opened its two counters.
constexpr int kSaveHouseWithCounters = 7;
constexpr int kJewelCounterOpen = 62;
constexpr int kAwakeningCounterOpen = 67;
constexpr int kJewelCounterState = 30;
constexpr int kAwakeningCounterState = 40;

const CEvent* RunningEvent(const CGameSystem& s)
{
    return s.sceneState == SCENE_EVENT ? s.events->runningEvent : nullptr;
}

// Event `number` shows the line of `phase` whole: typed to its end, its portraits slid in.
GameTest LineTyped(int number, int phase)
{
    return [number, phase](const CGameSystem& s) {
        const CEvent* e = RunningEvent(s);
        if (e == nullptr || e->Number != number || e->Phase != phase || e->Frame < 30) return false;
        const int typed = (e->Reveal - 1) * s.textSpeed * 4;
        return e->DialogueOn != 0 && typed >= int(strnlen(e->Text, sizeof e->Text));
    };
}

GameTest EventInPhase(int number, int phase, int frames)
{
    return [number, phase, frames](const CGameSystem& s) {
        const CEvent* e = RunningEvent(s);
        return e != nullptr && e->Number == number && e->Phase == phase && e->Frame >= frames;
    };
}

// Walking on the corridor's maze level (1) or its rest floor (2).
GameTest WalkingInCorridor(int mode)
{
    return [mode](const CGameSystem& s) { return Walking(s) && s.labyrinth->EndlessMode == mode; };
}

// Starts the placed event as the party's step onto its cell does.
GameChange StartPlacedOnFloor(int number, int param = -1)
{
    return [number, param](CGameSystem& s) { floorrun::StartPlacedEvent(s, number, param); };
}

// Starts a talk on the party's cell, as the labyrinth starts an event, whatever its flag says.
GameChange StartTalk(int number)
{
    return [number](CGameSystem& s) {
        s.triggerSlot = -1;
        s.sceneState = SCENE_EVENT;
        s.events->StartEvent(number, s.labyrinth->PosX, s.labyrinth->PosY, 0);
    };
}

// Decide through whatever the arrival and its events show until the party walks.
void DecideUntilWalking(Tour& t, const std::string& what, GameTest walking)
{
    t.PressUntil(what, kDecide, std::move(walking), 80, 12);
}

// The floor's map over the view (button 4), and back.
void LookAtFloorMap(Tour& t, const std::string& name)
{
    t.Press(kButton4);
    t.Until(name, [](const CGameSystem& s) { return s.labyrinth->LabyrinthState == 3; });
    t.Wait(10).Look(name);
    t.PressUntil("the walk", kCancel, Walking, 4, 40);
}

// The camp's escape from the labyrinth: the question, yes, and the square.
void EscapeHome(Tour& t, bool look)
{
    OpenCamp(t);
    OpenCampEntry(t, kCampEscapeEntry);
    t.Wait(10);
    if (look) {
        t.Look("camp escape question");
        LookUnchosen(t, "camp escape question", kLeft, kRight, YesNoCursor);
    }
    t.PressUntil("yes", kLeft, [](const CGameSystem& s) { return s.yesNoCursor == 0; }, 2);
    t.Press(kDecide);
    t.PressUntil("the square", kCancel, InSquare, 16, 40);
}

void FieldFloorOne(Tour& t)
{
    EnterPlace(t, kLabyrinthGatePlace);
    t.PressUntil("the row of floor 1", kDown, [](const CGameSystem& s) { return s.town->WarpCursor == 1; }, 3);
    t.Press(kDecide);
    t.Until("floor 1", [](const CGameSystem& s) { return s.sceneState == SCENE_LABYRINTH; }, 300);
    // The arrival's talk plays on the first arrival only, which an earlier part may have had:
    // it is passed through here and started anew below.
    DecideUntilWalking(t, "floor 1's walk", Walking);

    t.Change(StartTalk(kArrivalTalk));
    t.Until("the arrival's talk", LineTyped(kArrivalTalk, 10));
    t.Look("dialogue left");
    DecideUntilWalking(t, "floor 1's walk after the arrival's talk", Walking);

    t.Change(StartTalk(kPassingTalk));
    t.Until("a line without portraits", LineTyped(kPassingTalk, 10));
    t.Look("dialogue none");
    t.Press(kDecide);
    t.Until("a portrait on the right", LineTyped(kPassingTalk, 20));
    t.Look("dialogue right");
    t.Press(kDecide);
    t.Until("portraits on both sides", LineTyped(kPassingTalk, 30));
    t.Look("dialogue both");
    DecideUntilWalking(t, "floor 1's walk after the talk", Walking);

    t.Wait(30).Look("floor 1");
    LookAtFloorMap(t, "floor 1 map");

    // The camp as the labyrinth opens it: rest asks, skill learning refuses.
    OpenCamp(t);
    t.Wait(10).Look("camp");
    LookAtCampAnswer(t, kCampRestEntry, "camp rest question", kCancel, 10);
    LookAtCampAnswer(t, kCampSkillsEntry, "camp skills refused", kDecide);
    t.PressUntil("the walk", kCancel, Walking, 4, 40);
    EscapeHome(t, true);
}

// The cells, from the party's, whose symbols (drawn some fifty pixels above the cell) stand
// under the corridor's panels on the right: the condition badge, the key and token rows, and the
// steps panel; as many as the level has armed events, an early level two.
constexpr int kUnderPanels[][2] = {{5, -1}, {8, 3}, {3, -2}};

// A maze level's condition as the badge shows it, early and late (the late figures the widest
// its draw gives), and what the corridor holds.
constexpr struct {
    const char* name;
    int early, late;
} kConditions[] = {{"risky", 1020, 1050}, {"lucky", 2060, 2250}, {"fever", 3200, 3999}};
constexpr int kEarlyTokens = 150;
constexpr int kLateTokens = 1234567;
constexpr int kEarlyKeys = 1;
constexpr int kLateKeys = 12;

// What the panels' looks change on the maze level, put back after them.
struct KeptLevel {
    std::vector<int> automap;
    int condition = 0, tokens = 0, keys = 0;
    struct Moved {
        CEvent* event;
        int x, y;
    };
    std::vector<Moved> moved;
};

// The corridor's panels over the level: its cells around the party known, so that their tiles
// lie under the panels, a few of its symbols moved under them, a key and tokens held; a look for
// each condition badge; and the level as it was.
void LookAtCorridorPanels(Tour& t, bool late)
{
    auto kept = std::make_shared<KeptLevel>();
    t.Change([kept, late](CGameSystem& s) {
        CLabyrinth& lab = *s.labyrinth;
        const int* automap = &lab.AutomapGrid[0][0];
        kept->automap.assign(automap, automap + kFloorSize * kFloorSize);
        kept->condition = lab.FState;
        kept->tokens = lab.CorridorTokens;
        kept->keys = lab.CorridorKeys;
        for (int x = std::max(0, lab.PosX - 12); x <= std::min(kFloorSize - 1, lab.PosX + 12); ++x) {
            for (int y = std::max(0, lab.PosY - 9); y <= std::min(kFloorSize - 1, lab.PosY + 12); ++y) {
                if (lab.TerrainGrid[x][y] >= 1) lab.AutomapGrid[x][y] = 1;
            }
        }
        size_t next = 0;
        for (CEvent* event : s.events->placedEvents) {
            if (next == std::size(kUnderPanels)) break;
            if (event == nullptr || s.events->eventFlags[event->Number] != 1) continue;
            kept->moved.push_back({event, event->CellX, event->CellY});
            event->CellX = lab.PosX + kUnderPanels[next][0];
            event->CellY = lab.PosY + kUnderPanels[next][1];
            ++next;
        }
        lab.CorridorTokens = late ? kLateTokens : kEarlyTokens;
        lab.CorridorKeys = late ? kLateKeys : kEarlyKeys;
    });
    for (const auto& condition : kConditions) {
        const int state = late ? condition.late : condition.early;
        t.Change([state](CGameSystem& s) { s.labyrinth->FState = state; });
        t.Wait(2).Look(std::string("corridor panels, ") + condition.name);
    }
    t.Change([kept](CGameSystem& s) {
        CLabyrinth& lab = *s.labyrinth;
        std::copy(kept->automap.begin(), kept->automap.end(), &lab.AutomapGrid[0][0]);
        lab.FState = kept->condition;
        lab.CorridorTokens = kept->tokens;
        lab.CorridorKeys = kept->keys;
        for (const KeptLevel::Moved& m : kept->moved) {
            m.event->CellX = m.x;
            m.event->CellY = m.y;
        }
    });
}

void FieldCorridor(Tour& t, bool late)
{
    // A late game has opened the gate; an early one is given what opens it.
    if (!late) t.Change([](CGameSystem& s) { s.events->eventFlags[kCorridorOpen] = 2; });
    EnterPlace(t, kCorridorGatePlace);
    t.Wait(30).Look("corridor gate");
    t.Press(kDecide);
    t.Until("the corridor", [](const CGameSystem& s) { return s.sceneState == SCENE_LABYRINTH; }, 300);
    DecideUntilWalking(t, "the maze level's walk", WalkingInCorridor(1));
    t.Wait(30).Look("corridor level");
    LookAtFloorMap(t, "corridor map");
    LookAtCorridorPanels(t, late);

    t.Change(StartPlacedOnFloor(kFieldPit, kFieldMazePit));
    t.Until("the exit pit's question", EventInPhase(kFieldPit, 1, 20));
    t.Look("corridor pit question");
    LookUnchosen(t, "corridor pit question", kLeft, kRight, YesNoCursor);
    DecideUntilWalking(t, "the rest floor's walk", WalkingInCorridor(2));
    t.Wait(30).Look("rest floor");

    // A late game has gathered remnants for every offer, seven digits of them; an early one has
    // at least enough for the first offer, so that it asks.
    t.Change([late](CGameSystem& s) {
        int& tokens = s.labyrinth->CorridorTokens;
        if (late) tokens = 1234567;
        else if (tokens < 200) tokens = 200;
    });
    t.Change(StartPlacedOnFloor(kFieldExchange));
    t.Until("the exchange's greeting", LineTyped(kFieldExchange, 10));
    t.Look("exchange greeting");
    t.PressUntil("the exchange list", kDecide, EventInPhase(kFieldExchange, 100, 1), 3, 12);
    t.Wait(20).Look("exchange");
    t.Press(kDecide);
    t.Until("the exchange's question", EventInPhase(kFieldExchange, 110, 0));
    t.Wait(15).Look("exchange question");
    t.Press(kCancel);
    t.Until("the exchange list again", EventInPhase(kFieldExchange, 100, 0));
    t.PressUntil("the rest floor's walk", kCancel, WalkingInCorridor(2), 3, 40);

    // The rest floor keeps the party in: the camp says so.
    OpenCamp(t);
    OpenCampEntry(t, kCampEscapeEntry);
    t.Wait(15).Look("camp escape refused");
    t.PressUntil("the camp menu's top", kDecide, CampTop, 3, 16);
    t.PressUntil("the walk", kCancel, Walking, 4, 40);

    // On to the next maze level, whose camp lets the party go home.
    t.Change(StartPlacedOnFloor(kFieldPit, kFieldRestPit));
    DecideUntilWalking(t, "the next maze level's walk", WalkingInCorridor(1));
    EscapeHome(t, false);
}

// The save house's two counters, where the corridor's jewels are spent: both rows are opened
// for the visit, as the story opens them.
void FieldTownCounters(Tour& t)
{
    t.Change([](CGameSystem& s) {
        s.events->eventFlags[kJewelCounterOpen] = 2;
        s.events->eventFlags[kAwakeningCounterOpen] = 2;
    });
    EnterPlace(t, kSaveHouseWithCounters);
    const struct {
        int row;
        int state;
        const char* name;
    } counters[] = {{2, kJewelCounterState, "jewel exchange"}, {3, kAwakeningCounterState, "awakening exchange"}};
    for (const auto& counter : counters) {
        const int row = counter.row;
        const int state = counter.state;
        t.PressUntil(std::string("the row of the ") + counter.name, kDown,
                     [row](const CGameSystem& s) { return s.town->SaveMenuCursor == row; }, 5);
        t.Press(kDecide);
        t.Until(counter.name, [state](const CGameSystem& s) { return s.town->SaveHouseState == state; });
        t.Wait(20).Look(counter.name);
        t.Press(kCancel);
        t.Until("the save house's menu", PlaceTakesInput);
    }
    LeaveToSquare(t);
}

}  // namespace

void AddFieldPart(Tour& t, bool late)
{
    t.Part("field");
    t.Until("the square", InSquare);
    FieldFloorOne(t);
    FieldCorridor(t, late);
    FieldTownCounters(t);
    t.Part("");
}

}  // namespace legibility

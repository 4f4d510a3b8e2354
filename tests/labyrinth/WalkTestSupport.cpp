/*
 * Sets up the walking tests: each test builds fresh long-lived objects, zeroes the terrain and
 * automap grids, puts the party at (10, 10) in labyrinth state 1, and hooks in a maker of test
 * events. Frame advances the scene timer, reads the pad and runs the labyrinth. Events the game
 * starts are recorded for TakeStarts, while the ones Place creates are not.
 */
#include "tests/labyrinth/WalkTestSupport.h"

#include <cstring>

#include "Kit.h"
#include "KitTest.h"
#include "core/CGameSystem.h"
#include "events/CEvent.h"
#include "events/CEventManager.h"
#include "events/EventClasses.h"
#include "labyrinth/CLabyrinth.h"
#include "party/CPartyRoster.h"

namespace walktest {

namespace {

// Each test number's trigger and symbol; any other number makes MakeTestEvent return nullptr.
constexpr TestEventKind kKinds[] = {
    {kMarkerEvent, 0, 0},
    {kStepOnEvent, 1, 0},
    {kBlockerEvent, 3, 0},
    {kBossEvent, 1, 7},
};

// Cleared at SetUp and emptied by each TakeStarts, so a test sees only the starts since its last
// take.
std::vector<Made> g_made;
bool g_placing = false;

class CTestEvent : public CEvent {
public:
    CTestEvent(CEventManager* manager, int x, int y, int number, int param, const TestEventKind& kind)
    {
        Attach(manager, x, y, number, param, kind.trigger, kind.symbol);
    }
    int Update() override { return 1; }
};

CEvent* MakeTestEvent(CEventManager* manager, int x, int y, int number, int param)
{
    for (const TestEventKind& kind : kKinds) {
        if (kind.number != number) continue;
        // Place raises g_placing around its own CreateEvent, so only events created by the
        // labyrinth are recorded.
        if (!g_placing) g_made.push_back({number, x, y});
        return new CTestEvent(manager, x, y, number, param, kind);
    }
    return nullptr;
}

}  // namespace

void WalkFixture::SetUp()
{
    KitTest_Reset();
    dir.MakeDirs("data");
    BuildLongLivedObjects(objects);
    sys = objects.system;
    lab = objects.labyrinth;
    ev = objects.events;
    roster = objects.roster;
    SetTestEventMaker(MakeTestEvent);
    g_made.clear();
    // Both grids are cleared so each test carves exactly the cells it needs.
    memset(lab->TerrainGrid, 0, sizeof lab->TerrainGrid);
    memset(lab->AutomapGrid, 0, sizeof lab->AutomapGrid);
    for (int i = 0; i < kFormationSlots; ++i) roster->words[Word::PartyFormation + i] = 0;
    lab->Floor = 1;
    lab->PosX = 10;
    lab->PosY = 10;
    lab->Facing = 4;
    lab->EncounterFactor = 0;
    lab->EncounterGauge = 0;
    lab->LabyrinthState = 1;
    sys->sceneState = SCENE_LABYRINTH;
    sys->sceneTimer = 5;
    // The screen's particles draw random numbers every frame; the walking tests script theirs.
    sys->labyrinthEffect = 1;
}

void WalkFixture::TearDown()
{
    SetTestEventMaker(nullptr);
    KitTest_SetKey(KEY_INPUT_M, false);
    KitTest_SetJoypad(0);
    FreeLongLivedObjects(objects);
    KitTest_Reset();
}

void WalkFixture::Frame(int padBits)
{
    sys->sceneTimer += 1;
    KitTest_SetJoypad(padBits);
    sys->UpdateInput();
    // Once an event starts, the scene leaves SCENE_LABYRINTH, and later frames only tick the timer
    // and input until a test sets the scene back.
    if (sys->sceneState == SCENE_LABYRINTH) lab->RunFrame();
}

void WalkFixture::Frames(int count, int padBits)
{
    for (int i = 0; i < count; ++i) Frame(padBits);
}

void WalkFixture::Open(int x, int y, int value)
{
    lab->TerrainGrid[x][y] = value;
}

void WalkFixture::OpenRow(int x0, int x1, int y, int value)
{
    for (int x = x0; x <= x1; ++x) lab->TerrainGrid[x][y] = value;
}

void WalkFixture::Place(int slot, int number, int x, int y, int flag, int param)
{
    g_placing = true;
    // Re-placing a slot deletes its previous event first. The flag is set afterwards and is
    // indexed by event number.
    DeleteEvent(ev->placedEvents[slot]);
    ev->placedEvents[slot] = CreateEvent(ev, number, x, y, param);
    g_placing = false;
    ev->eventFlags[number] = flag;
}

void WalkFixture::Member(int slot, int character, int level, long long tp)
{
    roster->words[Word::PartyFormation + slot] = character;
    roster->words[Word::recruitedFlags + character] = 1;
    CRosterRecord* r = roster->GetRecord(character);
    r->level = level;
    r->tp = tp;
}

void WalkFixture::GiveAbility(int character, int id, int level)
{
    CRosterRecord* r = roster->GetRecord(character);
    for (SkillSlot& s : r->skills) {
        // The first empty slot (id 0), or one already holding the id, takes the ability; with
        // neither, nothing changes.
        if (s.id == 0 || s.id == id) {
            s = {id, level};
            return;
        }
    }
}

std::vector<Made> WalkFixture::TakeStarts()
{
    std::vector<Made> out;
    out.swap(g_made);
    return out;
}

}  // namespace walktest

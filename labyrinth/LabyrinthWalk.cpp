// The labyrinth's frame: arrival on a floor, walking cell by cell, sliding, the map view, the
// hand-over to the camp menu, the refused boss event, and the placed events that the map starts.
#include "Kit.h"
#include "core/CGameSystem.h"
#include "events/CEvent.h"
#include "events/CEventManager.h"
#include "labyrinth/CLabyrinth.h"
#include "party/CCampMenu.h"
#include "party/CPartyRoster.h"

namespace {

// LabyrinthState
enum : int {
    LAB_ARRIVAL = 0,
    LAB_WALK = 1,
    LAB_STEP = 2,
    LAB_MAP_VIEW = 3,
    LAB_ENCOUNTER = 4,
    LAB_BACK_FROM_BATTLE = 5,
    LAB_MEMBERS_LEAVE = 6,
    LAB_HOME_NO_FRONT_ROW = 7,
    LAB_HOME_BUDGET_SPENT = 8,
    LAB_CAMP_OPENING = 10,
    LAB_CAMP_CLOSED = 11,
    LAB_FIELD_BOSS = 12,
    LAB_REFUSED = 20,
    LAB_KNOCK_BACK = 21,
    LAB_SLIDE = 100,
};

constexpr int kStepFrames = 18;
constexpr int kArrivalFrames = 240;
constexpr int kConditionArrivalFrames = 420;
constexpr int kArrivalSkipTo = 210;
constexpr int kRestFloorArrivalEnd = 40;
constexpr int kCertainGauge = 2000;

// The four directions in the order the walk tests them: up, right, down, left.
struct Direction {
    int padBit;
    int facing;
};
constexpr Direction kDirections[4] = {
    {PAD_INPUT_UP, 1},
    {PAD_INPUT_RIGHT, 2},
    {PAD_INPUT_DOWN, 4},
    {PAD_INPUT_LEFT, 8},
};

int StepX(int facing)
{
    return facing == 2 ? 1 : facing == 8 ? -1 : 0;
}

int StepY(int facing)
{
    return facing == 4 ? 1 : facing == 1 ? -1 : 0;
}

bool InsideGrid(int x, int y)
{
    return x >= 0 && x < kFloorSize && y >= 0 && y < kFloorSize;
}

int TerrainAt(const CLabyrinth& lab, int x, int y)
{
    return InsideGrid(x, y) ? lab.TerrainGrid[x][y] : CELL_ROCK;
}

// The flag of an event number; numbers beyond the flag table (the test event) count as unarmed.
int FlagOf(const CEventManager& events, int number)
{
    return number >= 0 && number < kEventFlags ? events.eventFlags[number] : 0;
}

int HeldPadBits()
{
    return GetJoypadInputState(DX_INPUT_KEY_PAD1);
}

// Which placed events a scan starts.
enum ScanKind {
    SCAN_ARRIVAL,  // armed, any trigger, refusable
    SCAN_STEP,     // armed and not a marker-only type, refusable
    SCAN_FACED,    // everything on the faced cell, never refused
};

}  // namespace

void CLabyrinth::RunFrame()
{
    Update();
    if (system->sceneState == SCENE_LABYRINTH) Draw();
}

int CLabyrinth::GetNeighbourMask(int x, int y, int grid) const
{
    if (grid != 0 && grid != 1) return 0;
    if (!InsideGrid(x, y)) return 0;
    const int (&g)[kFloorSize][kFloorSize] = grid == 0 ? TerrainGrid : AutomapGrid;
    int mask = 0;
    if (y >= 1 && g[x][y - 1] >= 1) mask |= 1;
    if (x <= kFloorSize - 2 && g[x + 1][y] >= 1) mask |= 2;
    if (y <= kFloorSize - 2 && g[x][y + 1] >= 1) mask |= 4;
    if (x >= 1 && g[x - 1][y] >= 1) mask |= 8;
    if (grid == 1 && g[x][y] >= 1) mask |= 16;
    return mask;
}

int CLabyrinth::IsBlockedByEvent(int x, int y) const
{
    if (events == nullptr) return 0;
    for (const CEvent* event : events->placedEvents) {
        if (event == nullptr || event->CellX != x || event->CellY != y) continue;
        if (event->Trigger == 3 && FlagOf(*events, event->Number) == 1) return 1;
    }
    return 0;
}

void CLabyrinth::RevealAround(int x, int y)
{
    if (!InsideGrid(x, y)) return;
    if (TerrainGrid[x][y] >= 1) AutomapGrid[x][y] = 1;
    for (int& mark : RevealMarks) mark = 0;
    const int open = GetNeighbourMask(x, y, 0);
    for (int side = 0; side < 4; ++side) {
        const int facing = 1 << side;  // north, east, south, west: the order of RevealMarks
        if (!(open & facing)) continue;
        int& known = AutomapGrid[x + StepX(facing)][y + StepY(facing)];
        if (known == 0) RevealMarks[side] = 1;
        known = 1;
    }
}

namespace {

// Starts one placed event the way every start from the map does.
void StartPlacedEvent(CGameSystem& system, CEventManager& events, int slot)
{
    const CEvent& event = *events.placedEvents[slot];
    system.triggerSlot = slot;
    system.sceneState = SCENE_EVENT;
    events.StartEvent(event.Number, event.CellX, event.CellY, event.Param);
}

// A boss event the party has outgrown is refused in hard mode: its param is its challenge level.
bool RefusedInHardMode(const CLabyrinth& lab, const CEvent& event)
{
    return event.Symbol == 7 && lab.roster->words[Word::HardMode] >= 1 && lab.roster->GetMaxLevel() > event.Param;
}

// Every qualifying event of the cell is started in slot order, so the highest slot runs and is
// the one recorded as the trigger.
void ScanCell(CLabyrinth& lab, int x, int y, ScanKind kind)
{
    CEventManager& events = *lab.events;
    for (int slot = 0; slot < kPlacedEventSlots; ++slot) {
        const CEvent* event = events.placedEvents[slot];
        if (event == nullptr || event->CellX != x || event->CellY != y) continue;
        if (kind != SCAN_FACED) {
            if (FlagOf(events, event->Number) != 1) continue;
            if (kind == SCAN_STEP && event->Trigger == 0) continue;
            if (RefusedInHardMode(lab, *event)) {
                lab.LabyrinthState = LAB_REFUSED;
                lab.system->sceneTimer = 0;
                continue;
            }
        }
        StartPlacedEvent(*lab.system, events, slot);
    }
}

bool MarkerOnPartyCell(const CLabyrinth& lab)
{
    for (const CFieldBoss* boss : lab.FieldBosses) {
        if (boss != nullptr && boss->x == lab.PosX && boss->y == lab.PosY) return true;
    }
    return false;
}

// The party may go on into the next cell of its facing: open terrain and no armed blocker.
bool CanEnterNext(const CLabyrinth& lab)
{
    return (lab.GetNeighbourMask(lab.PosX, lab.PosY, 0) & lab.Facing) != 0 &&
           lab.IsBlockedByEvent(lab.PosX + StepX(lab.Facing), lab.PosY + StepY(lab.Facing)) == 0;
}

void MoveAlongFacing(CLabyrinth& lab)
{
    const int x = lab.PosX + StepX(lab.Facing);
    const int y = lab.PosY + StepY(lab.Facing);
    if (!InsideGrid(x, y)) return;
    lab.PosX = x;
    lab.PosY = y;
}

// What a step and a slid cell share once the party stands on its new cell: a marker there starts
// its battle and nothing else happens; otherwise the cell's events start, and a sliding cell
// carries the party on even after such a start.
void MeetCell(CLabyrinth& lab)
{
    if (MarkerOnPartyCell(lab)) {
        lab.system->sceneTimer = 0;
        lab.LabyrinthState = LAB_FIELD_BOSS;
        return;
    }
    ScanCell(lab, lab.PosX, lab.PosY, SCAN_STEP);
    if (TerrainAt(lab, lab.PosX, lab.PosY) == CELL_SLIDE && CanEnterNext(lab)) lab.LabyrinthState = LAB_SLIDE;
}

void UpdateArrival(CLabyrinth& lab)
{
    CGameSystem& system = *lab.system;
    const int length = lab.EndlessMode == 1 && lab.FState >= 1000 ? kConditionArrivalFrames : kArrivalFrames;
    if (lab.WalkPoseFrames > 0) lab.WalkPoseFrames -= 1;
    if (system.sceneTimer == 1) lab.RevealAround(lab.PosX, lab.PosY);
    if (system.sceneTimer == kRestFloorArrivalEnd && lab.EndlessMode == 2) system.sceneTimer = kArrivalFrames;
    if ((system.IsInputPressed(INPUT_DECIDE) || system.IsInputPressed(INPUT_CANCEL)) &&
        system.sceneTimer < kArrivalSkipTo) {
        system.sceneTimer = kArrivalSkipTo;
    }
    if (system.sceneTimer < length) return;
    system.sceneTimer = 0;
    lab.FramesSinceStep = kStepFrames;
    lab.LabyrinthState = LAB_WALK;
    int32_t& deepest = lab.roster->words[Word::deepestFloor];
    if (lab.EndlessMode == 0 && deepest < lab.Floor && lab.Floor <= kDeepestRecordedFloor) deepest = lab.Floor;
    ScanCell(lab, lab.PosX, lab.PosY, SCAN_ARRIVAL);
}

// The M key fills the gauge so the next check is certain, except where the floor's story or the
// rest floor must stay free of random battles.
void ApplyEncounterKey(CLabyrinth& lab)
{
    if (!CheckHitKey(KEY_INPUT_M) || lab.EncounterGauge >= kCertainGauge) return;
    if (lab.Floor == 21 && lab.events->eventFlags[4720] < 2) return;
    if (lab.EndlessMode == 2) return;
    lab.EncounterGauge = kCertainGauge;
}

void UpdateWalk(CLabyrinth& lab)
{
    CGameSystem& system = *lab.system;
    if (lab.WalkPoseFrames > 0) lab.WalkPoseFrames -= 1;
    if (system.sceneTimer == 1 && lab.CheckEncounter()) return;
    lab.FramesSinceStep += 1;

    if (system.IsInputPressed(INPUT_BUTTON4)) {
        if (TerrainAt(lab, lab.PosX, lab.PosY) == CELL_DARK) {
            system.PlaySe(system.seError);
        } else {
            system.sceneTimer = 0;
            lab.LabyrinthState = LAB_MAP_VIEW;
        }
        return;
    }

    const int held = HeldPadBits();
    for (const Direction& d : kDirections) {
        if (!(held & d.padBit)) continue;
        lab.Facing = d.facing;
        if (CanEnterNext(lab)) {
            system.sceneTimer = 0;
            lab.LabyrinthState = LAB_STEP;
            lab.WalkPoseFrames = 2;
        }
        return;
    }

    if (system.IsInputPressed(INPUT_DECIDE)) {
        const int x = lab.PosX + StepX(lab.Facing);
        const int y = lab.PosY + StepY(lab.Facing);
        if (lab.IsBlockedByEvent(x, y) == 1) ScanCell(lab, x, y, SCAN_FACED);
        return;
    }

    if (system.IsInputPressed(INPUT_CANCEL)) {
        system.sceneTimer = 0;
        lab.LabyrinthState = LAB_CAMP_OPENING;
        lab.campMenu->origin = CAMP_FROM_LABYRINTH;
        system.PlaySe(system.seCancel);
        return;
    }

    ApplyEncounterKey(lab);
}

// The step's cost in the endless corridor: the budget first, then the bonus steps; the level's
// limit always shrinks. Spent out, the party goes home unless something later claims the step.
void SpendCorridorStep(CLabyrinth& lab)
{
    if (lab.CorridorSteps >= 1) {
        lab.CorridorSteps -= 1;
    } else {
        lab.CorridorBonusSteps -= 1;
    }
    lab.CorridorStepLimit -= 1;
    if ((lab.CorridorSteps <= 0 && lab.CorridorBonusSteps <= 0) || lab.CorridorStepLimit <= 0) {
        lab.LabyrinthState = LAB_HOME_BUDGET_SPENT;
        lab.system->sceneTimer = 0;
    }
}

void UpdateStep(CLabyrinth& lab)
{
    CGameSystem& system = *lab.system;
    lab.FramesSinceStep += 1;
    if (system.sceneTimer < kStepFrames) return;
    lab.roster->Add64(Word::steps, 1);
    system.sceneTimer = 0;
    lab.FramesSinceStep = 0;
    lab.LabyrinthState = LAB_WALK;
    if (lab.EndlessMode == 1) SpendCorridorStep(lab);
    if (lab.EncounterFactor > 0) lab.GrowGaugeForStep();
    MoveAlongFacing(lab);
    lab.RevealAround(lab.PosX, lab.PosY);
    for (CFieldBoss* boss : lab.FieldBosses) {
        if (boss != nullptr) boss->Update();
    }
    MeetCell(lab);
}

void UpdateSlide(CLabyrinth& lab)
{
    CGameSystem& system = *lab.system;
    lab.FramesSinceStep += 1;
    if (system.sceneTimer < kStepFrames) return;
    system.sceneTimer = 0;
    lab.FramesSinceStep = 0;
    lab.LabyrinthState = LAB_WALK;
    // An arrow may point the party at rock or off the map: the slide then ends where it is.
    if (!(lab.GetNeighbourMask(lab.PosX, lab.PosY, 0) & lab.Facing)) return;
    if (lab.EncounterFactor > 0) lab.GrowGaugeForSlide();
    MoveAlongFacing(lab);
    lab.RevealAround(lab.PosX, lab.PosY);
    MeetCell(lab);
}

void UpdateMapView(CLabyrinth& lab)
{
    CGameSystem& system = *lab.system;
    const int held = HeldPadBits();
    if (held & PAD_INPUT_UP) lab.MapViewOffsetY = system.Max(lab.MapViewOffsetY - 6, -200);
    if (held & PAD_INPUT_DOWN) lab.MapViewOffsetY = system.Min(lab.MapViewOffsetY + 6, 40);
    if (held & PAD_INPUT_RIGHT) lab.MapViewOffsetX = system.Min(lab.MapViewOffsetX + 10, 800);
    if (held & PAD_INPUT_LEFT) {
        lab.MapViewOffsetX = system.Max(lab.MapViewOffsetX - 10, 0);
        return;
    }
    if (system.IsInputPressed(INPUT_DECIDE) || system.IsInputPressed(INPUT_CANCEL) ||
        system.IsInputPressed(INPUT_BUTTON4)) {
        // Back past the encounter check: looking at the map never starts a battle.
        system.sceneTimer = 30;
        lab.LabyrinthState = LAB_WALK;
        lab.MapViewOffsetX = 400;
        lab.MapViewOffsetY = -100;
    }
}

void UpdateCampOpening(CLabyrinth& lab)
{
    CGameSystem& system = *lab.system;
    if (system.sceneTimer < 30) return;
    system.sceneTimer = 0;
    lab.LabyrinthState = LAB_CAMP_CLOSED;
    system.sceneState = SCENE_CAMP_MENU;
    lab.campMenu->origin = CAMP_FROM_LABYRINTH;
}

void UpdateCampClosed(CLabyrinth& lab)
{
    CGameSystem& system = *lab.system;
    if (system.sceneTimer < 30) return;
    system.sceneTimer = 2;
    lab.LabyrinthState = LAB_WALK;
}

void UpdateRefused(CLabyrinth& lab)
{
    CGameSystem& system = *lab.system;
    if (system.sceneTimer < 10) return;
    if (system.IsInputPressed(INPUT_DECIDE) || system.IsInputPressed(INPUT_CANCEL)) {
        system.sceneTimer = 0;
        lab.LabyrinthState = LAB_KNOCK_BACK;
    }
}

// Pushed back one cell against the facing, whatever stands there; never off the map.
void UpdateKnockBack(CLabyrinth& lab)
{
    CGameSystem& system = *lab.system;
    if (system.sceneTimer == 30) {
        const int x = lab.PosX - StepX(lab.Facing);
        const int y = lab.PosY - StepY(lab.Facing);
        if (InsideGrid(x, y)) {
            lab.PosX = x;
            lab.PosY = y;
        }
    }
    if (system.sceneTimer >= 60) {
        system.sceneTimer = 0;
        lab.LabyrinthState = LAB_WALK;
    }
}

}  // namespace

void CLabyrinth::Update()
{
    FrameCount += 1;
    switch (LabyrinthState) {
    case LAB_ARRIVAL: UpdateArrival(*this); break;
    case LAB_WALK: UpdateWalk(*this); break;
    case LAB_STEP: UpdateStep(*this); break;
    case LAB_MAP_VIEW: UpdateMapView(*this); break;
    case LAB_ENCOUNTER: UpdateEncounterStart(); break;
    case LAB_BACK_FROM_BATTLE: UpdateBackFromBattle(); break;
    case LAB_MEMBERS_LEAVE: UpdateMembersLeave(); break;
    case LAB_HOME_NO_FRONT_ROW:
    case LAB_HOME_BUDGET_SPENT: UpdateReturnToTown(); break;
    case LAB_CAMP_OPENING: UpdateCampOpening(*this); break;
    case LAB_CAMP_CLOSED: UpdateCampClosed(*this); break;
    case LAB_FIELD_BOSS: UpdateFieldBossStart(); break;
    case LAB_REFUSED: UpdateRefused(*this); break;
    case LAB_KNOCK_BACK: UpdateKnockBack(*this); break;
    case LAB_SLIDE: UpdateSlide(*this); break;
    default: break;
    }
}

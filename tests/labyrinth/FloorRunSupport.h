// What the whole-game runs on the labyrinth floors share: a front row of four recruited
// characters, the arrival on floor 1 as the gate leaves it or on any floor at a chosen cell, and
// a placed event started as the party's step starts it.
#pragma once
#include "core/CGameSystem.h"
#include "events/CEvent.h"
#include "events/CEventManager.h"
#include "labyrinth/CLabyrinth.h"
#include "party/CPartyRoster.h"
#include "tables/CRosterRecord.h"

namespace floorrun {

// Characters 1..4 recruited at the level, in the formation and in the labyrinth entry's copy
// of it; the glow, which is slow under the sanitizers, off.
inline void FrontRowOfFour(CGameSystem& system, int level)
{
    system.screenEffect = 0;
    CPartyRoster& roster = *system.roster;
    for (int c = 1; c <= 4; ++c) {
        roster.words[Word::recruitedFlags + c] = 1;
        CRosterRecord& r = *roster.GetRecord(c);
        r.level = level;
        r.RecomputeStats(1);
        roster.words[Word::PartyFormation + c - 1] = c;
        roster.words[Word::EntryFormation + c - 1] = c;
    }
    roster.RefreshPortraits();
}

// The labyrinth scene at the start of floor 1's arrival, the floor loaded.
inline void ArriveOnFloorOne(CGameSystem& system)
{
    CLabyrinth& lab = *system.labyrinth;
    system.sceneState = SCENE_LABYRINTH;
    system.sceneTimer = 0;
    lab.LabyrinthState = 0;
    lab.EndlessMode = 0;
    lab.Floor = 1;
    lab.LoadFloor(1);
}

// The labyrinth scene at the start of an arrival on the floor, the floor loaded and the party at
// (x, y) facing `facing` (1 north, 2 east, 4 south, 8 west).
inline void ArriveOn(CGameSystem& system, int floor, int x, int y, int facing)
{
    CLabyrinth& lab = *system.labyrinth;
    system.sceneState = SCENE_LABYRINTH;
    system.sceneTimer = 0;
    lab.LabyrinthState = 0;
    lab.EndlessMode = 0;
    lab.Floor = floor;
    lab.LoadFloor(floor);
    lab.PosX = x;
    lab.PosY = y;
    lab.Facing = facing;
}

// Starts the placed event of the number (of the param too, unless -1) as stepping onto its cell
// does; the placed event, or nullptr when the floor holds none.
inline const CEvent* StartPlacedEvent(CGameSystem& system, int number, int param = -1)
{
    CEventManager& events = *system.events;
    for (int slot = 0; slot < kPlacedEventSlots; ++slot) {
        const CEvent* placed = events.placedEvents[slot];
        if (placed == nullptr || placed->Number != number || (param >= 0 && placed->Param != param)) continue;
        system.triggerSlot = slot;
        system.sceneState = SCENE_EVENT;
        events.StartEvent(number, placed->CellX, placed->CellY, placed->Param);
        return placed;
    }
    return nullptr;
}

}  // namespace floorrun

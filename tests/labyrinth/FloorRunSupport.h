// What the whole-game runs on the labyrinth floors share: a front row of four recruited
// characters and the arrival on floor 1 as the gate leaves it.
#pragma once
#include "core/CGameSystem.h"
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

}  // namespace floorrun
